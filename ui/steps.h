#pragma once

// The steps of the start, for the startup benchmark: when set, mark is called
// with the name of each step as it ends.
void setStartupMark(void (*mark)(const char *step));
void startupMark(const char *step);
