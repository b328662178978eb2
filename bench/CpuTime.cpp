/*
 * Reads processor time from POSIX clocks, and for ended child programs from getrusage, turning
 * seconds plus a sub-second part into milliseconds.
 */
#include "CpuTime.h"

#include <sys/resource.h>

#include <ctime>

namespace {

// For example, 2 s and 500,000,000 ns give 2500 ms.
double Ms(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

double ThreadCpuMs() { return Ms(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

// User plus system time of child programs already waited for; microseconds divide by 1000.
double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}
