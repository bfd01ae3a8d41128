// The load-case table checked in the background: the rows shared by a crew of threads give each
// row's own check, and a batch started over one under way leaves nothing of the first behind.
// The test command also runs these under ThreadSanitizer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/case_batch.h"
#include "thread_projects.h"

namespace vertan {
namespace {

std::vector<LoadCase> Rows(int count, int first) {
    std::vector<LoadCase> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"С" + std::to_string(i + 1), std::to_string(first + 37 * i),
                        std::to_string((13 * i) % 600) + ",5", std::to_string((7 * i) % 300),
                        i % 2});
    return rows;
}

TEST(CaseBatchOnThreads, ANewerBatchOverOneUnderWayGivesItsOwnRowsChecks) {
    const ProjectState p = DefaultProject();
    const CaseChecker checker(p);
    const std::vector<LoadCase> first = Rows(300, 1000), second = Rows(120, 2000);
    CaseBatch batch;
    batch.Start(checker, first, CaseSigns::Magnitudes, 4);
    batch.Start(checker, second, CaseSigns::Magnitudes, 4);
    batch.Wait();
    const std::optional<std::vector<CaseResult>> results = batch.TakeResults();
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), second.size());
    for (std::size_t i = 0; i < second.size(); ++i)
        EXPECT_EQ((*results)[i], checker.Check(second[i], CaseSigns::Magnitudes)) << i;
    EXPECT_FALSE(batch.running());
    EXPECT_FALSE(batch.TakeResults());
}

}  // namespace
}  // namespace vertan
