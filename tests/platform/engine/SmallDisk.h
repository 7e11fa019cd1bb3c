#pragma once
// A small disk of its own for a test: a child process enters a mount namespace of its own and mounts a
// tmpfs of a given size over a directory, so that it can fill the disk up or make it read-only without
// touching the machine's. Mounting needs root, or an unprivileged user namespace; where neither is
// allowed the test is skipped. The child's gtest failures count for the test.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine::test {

class SmallDisk
{
public:
    // The child ends with this when it may not mount.
    static constexpr int kCannotMount = 77;

    // Runs `body` in a child process with a tmpfs of `bytes` mounted over `dir` (which must exist). Gives
    // the child's exit status: 0 when body passed, 1 when it failed, kCannotMount, or 128 + a signal.
    // Call it with no thread of the process holding a lock the child needs (the preference store closed).
    static int Run(const std::filesystem::path& dir, std::size_t bytes, const std::function<void(SmallDisk&)>& body)
    {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            int code = kCannotMount;
            if (EnterNamespace() && mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                          ("size=" + std::to_string(bytes)).c_str()) == 0) {
                SmallDisk disk(dir);
                body(disk);
                code = ::testing::Test::HasFailure() ? 1 : 0;
            }
            std::fflush(stdout);
            _exit(code);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Takes every free byte with a file of its own.
    void Fill()
    {
        std::FILE* file = std::fopen(Filler().c_str(), "ab");
        ASSERT_NE(file, nullptr);
        const std::vector<char> block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        std::fclose(file);
        ASSERT_FALSE(HasRoom(4096)) << "the disk does not fill up";
    }
    void Free()
    {
        std::error_code ignored;
        std::filesystem::remove(Filler(), ignored);
    }
    // Whether `bytes` more can be written.
    bool HasRoom(std::size_t bytes) const
    {
        const std::string probe = (m_dir / "probe").string();
        std::FILE* file = std::fopen(probe.c_str(), "wb");
        bool room = file != nullptr;
        if (file != nullptr) {
            const std::vector<char> block(bytes, 'p');
            room = std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0;
            std::fclose(file);
        }
        std::remove(probe.c_str());
        return room;
    }
    // Remounts the disk read-only or writable; every file on it must be closed for writing first.
    void SetReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(mount(nullptr, m_dir.c_str(), nullptr, flags, nullptr), 0) << std::strerror(errno);
    }

private:
    explicit SmallDisk(std::filesystem::path dir) : m_dir(std::move(dir)) {}

    std::string Filler() const { return (m_dir / "filler").string(); }

    static bool WriteText(const char* path, const std::string& text)
    {
        std::ofstream file(path);
        file << text;
        return static_cast<bool>(file.flush());
    }

    // Mounts made from here on are seen by this process (and its children) alone.
    static bool EnterNamespace()
    {
        if (unshare(CLONE_NEWNS) != 0) {
            const uid_t uid = getuid();
            const gid_t gid = getgid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteText("/proc/self/setgroups", "deny") ||
                !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return false;
        }
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    std::filesystem::path m_dir;
};

} // namespace engine::test
