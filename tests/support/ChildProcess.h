#pragma once
// Runs a function in a child process and gives back what it wrote to its pipe and how it ended: for a test
// whose subject may crash, exhaust memory or replace the process (exec).

#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

struct ChildOutcome
{
    // The exit status, 128 + the signal that ended the child, or -1 when it could not be started.
    int status = -1;
    // Everything written to the pipe's end handed to the child.
    std::string output;
};

// `body` runs in the child with the write end of the pipe; the child ends with status 0 when it returns.
inline ChildOutcome RunChild(const std::function<void(int pipe)>& body)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        outcome.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child) {
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return outcome;
}

} // namespace support
