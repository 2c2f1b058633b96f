#pragma once

#include <future>

// Two slow steps of the start wait on other programs, not on this one: reading
// the system's font configuration (fontconfig parses its files) and connecting
// to the session bus (Qt's accessibility support connects while the first
// window is built, and waits for the bus to answer). Each is started on a
// thread of its own, so that it overlaps with the rest of the start.

// Call before the QApplication is made. loadTahoma() waits for it to finish.
void readFontConfigurationAhead();
void waitForFontConfiguration();

// Connects to the session bus on a thread of its own; Qt keeps that one
// connection for the whole program. Make it once the QApplication exists,
// before any window is built; it ends, waiting for the thread if need be,
// before the QApplication does. Only where a session bus is announced: the
// program never starts one itself.
class SessionBusAhead
{
public:
    SessionBusAhead();

private:
    std::future<void> connected_;
};
