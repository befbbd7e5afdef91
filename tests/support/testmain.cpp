#include "testmain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace TestRegistry {

namespace {

// tests/team/tst_sample.cpp -> "sample"
std::string nameOf(const char *file)
{
    std::string name = file;
    name = name.substr(name.find_last_of("/\\") + 1);
    if (name.rfind("tst_", 0) == 0)
        name.erase(0, 4);
    return name.substr(0, name.rfind('.'));
}

// tests/team/tst_sample.cpp -> "team_sample", the name the test had as a program of its own
std::string programNameOf(const char *file)
{
    std::string path = file;
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return nameOf(file);
    path.erase(slash);
    return path.substr(path.find_last_of("/\\") + 1) + "_" + nameOf(file);
}

// Filled while statics are initialized, so it is made on first use.
std::map<std::string, Entry> &entries()
{
    static std::map<std::string, Entry> all;
    return all;
}

} // namespace

bool add(const Entry &entry)
{
    if (!entries().emplace(nameOf(entry.file), entry).second) {
        std::fprintf(stderr, "Two tests named %s in one program\n", nameOf(entry.file).c_str());
        std::abort();
    }
    return true;
}

int main(int argc, char **argv, AppRunner makeAppAndRun)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s <test> [QTest arguments] | -list\n", argv[0]);
        return 1;
    }
    if (std::strcmp(argv[1], "-list") == 0) {
        for (const auto &entry : entries())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    const auto found = entries().find(argv[1]);
    if (found == entries().end()) {
        std::fprintf(stderr, "No test named %s here (%s -list names them)\n", argv[1], argv[0]);
        return 1;
    }
    const Entry &entry = found->second;

    // The test runs under its old program's name, the application name its temporary folders
    // are named after, with the arguments after its own name.
    std::string program = argv[0];
    const std::size_t slash = program.find_last_of('/');
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + programNameOf(entry.file);
    std::vector<char *> args{program.data()};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = int(args.size()) - 1;

    if (entry.beforeApp) {
        if (const int status = entry.beforeApp())
            return status;
    }
    entry.initMain();
    return makeAppAndRun(count, args.data(), entry.exec);
}

} // namespace TestRegistry
