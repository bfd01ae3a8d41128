// vertan-report's whole process on the default project, as a user or a script starts it: the
// program loaded, the project read and calculated, the report (or the JSON object) written to
// a discarded output. Beside BM_CheckOnly/default it shows what the start-up costs around one
// check.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace vertan::bench {

namespace {

// Runs the tool once with its output sent to /dev/null; false when it could not start or did
// not exit with 0.
bool RunTool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ReportProcess(benchmark::State& state, std::vector<std::string> options) {
    std::vector<std::string> args{VERTAN_REPORT_PROGRAM};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(VERTAN_DEFAULT_PROJECT);
    for (auto _ : state)
        if (!RunTool(args)) {
            state.SkipWithError("vertan-report did not run the default project cleanly");
            break;
        }
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReportProcess, default_text, std::vector<std::string>{})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReportProcess, default_json, std::vector<std::string>{"--json"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace vertan::bench
