#pragma once

// Sets the application's title, icon and font up and creates the start
// window, hidden. The other four windows follow as soon as the start window's
// first frame is on the screen, or before the first input reaches the
// program, whichever comes first: the player sees the start window sooner
// and no click or key can ever find a window missing.
void createStartWindow();

// Sets the application up and creates the five windows at once, the start
// window first; none is shown yet.
void createForms();

// Destroys the windows in the reverse order of their creation.
void destroyForms();

// The steps of the start, for the startup benchmark: when set, mark is called
// with the name of each step as it ends.
void setStartupMark(void (*mark)(const char *step));
void startupMark(const char *step);
