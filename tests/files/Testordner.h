/*
 * Gives each file test a folder of its own under the system's temporary directory, helpers that
 * write and read files byte for byte, and a guard that takes write permission from a folder.
 * CTestordner creates the folder when built and removes it with everything in it when destroyed.
 * CSchreibschutz leaves a folder readable and enterable only, until it is destroyed. Its Run lets
 * a test try a write against that protection even as superuser.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A folder of its own for one test, removed with everything in it afterwards.
class CTestordner {
public:
    CTestordner() {
        std::random_device seed;
        // Two random numbers joined make the name, so tests running at once are unlikely to share
        // a folder; the numbers 12 and 345 give "kontorix-files-12345".
        m_path = std::filesystem::temp_directory_path() /
                 ("kontorix-files-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
        // Others must be able to walk in, for the tests that write as an unprivileged user.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_exec);
    }
    ~CTestordner() {
        std::error_code ec;
        // Owner permissions come back first, so remove_all can still empty a folder that a test
        // left without write permission; the error_code overloads keep the destructor from
        // throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    CTestordner(const CTestordner&) = delete;
    CTestordner& operator=(const CTestordner&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Lists only the folder's own entries, not those of its subfolders, in the order the directory
    // gives them.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

// Binary mode keeps "\r\n" exactly as given, and an existing file is cut down to the new content.
inline void WriteBytes(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line, the last one too, ends in "\r\n": {"a", "b"} gives "a\r\nb\r\n", and no lines give
// an empty string.
inline std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Takes write permission away from a folder. The superuser writes anyway, so for him the
// action runs in a child process as the user "nobody"; the child's exit code carries the
// action's result (a message offset, 0 for none).
class CSchreibschutz {
public:
    explicit CSchreibschutz(const std::filesystem::path& folder) : m_folder(folder) {
        std::filesystem::permissions(
            m_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                          std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                          std::filesystem::perms::others_read |
                          std::filesystem::perms::others_exec);
    }
    ~CSchreibschutz() {
        std::error_code ec;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    CSchreibschutz(const CSchreibschutz&) = delete;
    CSchreibschutz& operator=(const CSchreibschutz&) = delete;

    int Run(const std::function<int()>& action) const {
        if (geteuid() != 0)
            return action();
        const pid_t child = fork();
        if (child == 0) {
            constexpr uid_t kNobodyUid = 65534;
            // The group is set first, because once the user is "nobody" the process may no longer
            // change it; exit code 255 marks a failed switch and cannot be told apart from an
            // action that returns 255.
            if (setgid(kNobodyUid) != 0 || setuid(kNobodyUid) != 0)
                _exit(255);
            // _exit leaves the child without running exit handlers or flushing the buffers it
            // copied from the test process.
            _exit(action());
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Only the low 8 bits of the action's result come back through the exit code, and a child
        // ended by a signal gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path m_folder;
};
