#include "forms.h"
#include "steps.h"

#include <cstdio>
#include <ctime>

namespace {

long long nanoseconds(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Prints a step's end on CLOCK_MONOTONIC, the clock the driver stamps the
// launch with, so that each step can be placed from the launch on, and the
// processor time spent so far, which other programs on the machine do not
// inflate.
void mark(const char *step)
{
    const long long cpu = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    std::printf("%lld %lld %s\n", nanoseconds(CLOCK_MONOTONIC), cpu, step);
    std::fflush(stdout);
}

} // namespace

// The program's own start, reporting its steps.
int main(int argc, char *argv[])
{
    mark("main");
    setStartupMark(mark);
    return runMindora(argc, argv);
}
