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
        // Right after the start window's first frame, so that the player sees
        // it sooner; or earlier, when something needs one of them first.
        AfterFirstFrame,
    };

    explicit Forms(Others others = Others::Now);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // Builds the four windows after the start window, unless they are built.
    // Until they are, the start window's buttons are the only way to them, and
    // each calls this before it opens one: a press that comes before the first
    // frame, by mouse, key or assistive tool, finds its window.
    static void ensureOthers();

private:
    void createOthers();

    // Declared in the order of creation, so that they are destroyed in reverse.
    std::unique_ptr<TMindora> mindora_;
    std::unique_ptr<TIgre> igre_;
    std::unique_ptr<TFTobrik> ftobrik_;
    std::unique_ptr<TFasoc> fasoc_;
    std::unique_ptr<Topis> opis_;
};

// The start, once the QApplication exists: the windows are built and the start
// window is shown, the other four after its first frame. They live as long as
// the returned Forms.
std::unique_ptr<Forms> startMindora();

// The program from its first step to its last: Qt's window system chosen, the
// application made, startMindora, and the event loop. Returns the exit status.
int runMindora(int &argc, char **argv);
