/* Runs one program and writes its own processor time and peak memory:
 *
 *   program-usage RESULT_FILE PROGRAM [ARGUMENT ...]
 *
 * The program runs in a child of this small process, with this process's
 * standard streams; its figures come from the child's own resource use
 * (wait4), so that they hold nothing of this process or of a larger caller.
 * RESULT_FILE gets one line: the user plus system seconds, the peak resident
 * kilobytes and the exit code (128 + the signal for a program that a signal
 * ended, 127 for one that could not be started). Exit code 0 once the line is
 * written, 2 on bad arguments or a failed fork or write. */
#define _DEFAULT_SOURCE
#include <stdio.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: program-usage RESULT_FILE PROGRAM [ARGUMENT ...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) {
    perror("fork");
    return 2;
  }
  if (child == 0) {
    execv(argv[2], argv + 2);
    perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) != child) {
    perror("wait4");
    return 2;
  }
  const double seconds = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec / 1e6 +
                         (double)usage.ru_stime.tv_sec + (double)usage.ru_stime.tv_usec / 1e6;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  FILE *result = fopen(argv[1], "w");
  if (result == NULL || fprintf(result, "%.6f %ld %d\n", seconds, usage.ru_maxrss, code) < 0 ||
      fclose(result) != 0) {
    perror(argv[1]);
    return 2;
  }
  return 0;
}
