/*
 * Passes each step's name to one replaceable hook; with none set, marks do nothing.
 */
#include "steps.h"

namespace {

void (*startupMarkHook)(const char *) = nullptr;

} // namespace

void setStartupMark(void (*mark)(const char *step))
{
    startupMarkHook = mark;
}

void startupMark(const char *step)
{
    if (startupMarkHook)
        startupMarkHook(step);
}
