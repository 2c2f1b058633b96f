#pragma once

#include <memory>

class TMindora;
class TIgre;
class TFTobrik;
class TFasoc;
class Topis;

// The program's five windows. Creating them sets the application's title,
// icon and font up and builds the windows, the start window first, none of
// them shown; the named instances (Mindora, Igre, ...) point at them while
// they live. They are destroyed in the reverse order of their creation.
class Forms
{
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

private:
    // Declared in the order of creation, so that they are destroyed in reverse.
    std::unique_ptr<TMindora> mindora_;
    std::unique_ptr<TIgre> igre_;
    std::unique_ptr<TFTobrik> ftobrik_;
    std::unique_ptr<TFasoc> fasoc_;
    std::unique_ptr<Topis> opis_;
};
