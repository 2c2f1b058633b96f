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
    // When the four windows after the start window are built.
    enum class Others {
        // At once.
        Now,
        // As soon as the start window's first frame is on the screen, in the
        // handling of the event that put it there, or before the first input
        // reaches the program, whichever comes first: the player sees the
        // start window sooner, and no click or key can find a window missing.
        AfterFirstFrame,
    };

    explicit Forms(Others others = Others::Now);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

private:
    void createOthers();

    // Declared in the order of creation, so that they are destroyed in reverse.
    std::unique_ptr<TMindora> mindora_;
    std::unique_ptr<TIgre> igre_;
    std::unique_ptr<TFTobrik> ftobrik_;
    std::unique_ptr<TFasoc> fasoc_;
    std::unique_ptr<Topis> opis_;
};

// The steps of the start, for the startup benchmark: when set, mark is called
// with the name of each step as it ends.
void setStartupMark(void (*mark)(const char *step));
void startupMark(const char *step);
