#pragma once

// The PostgreSQL half of a test over both stores where RAZAZU_TEST_PG names
// no server: skipped before anything of the fixture is made.
#include <QtGlobal>
#include <gtest/gtest.h>

inline bool postgresServerDa()
{
    return !qEnvironmentVariable("RAZAZU_TEST_PG").trimmed().isEmpty();
}

// On PostgreSQL without a server the running test is skipped and ends here:
// GTEST_SKIP would return from this SetUp only, and a derived fixture's
// SetUp would go on to work on a store that was never made. gtest takes an
// AssertionException for a result it has recorded already; TearDown runs.
inline void ohneServerUeberspringen(bool aufPostgres)
{
    if (!aufPostgres || postgresServerDa())
        return;
    const char *grund = "RAZAZU_TEST_PG is not set";
    [&] { GTEST_SKIP() << grund; }();
    throw testing::AssertionException(testing::TestPartResult(testing::TestPartResult::kSkip, __FILE__, __LINE__, grund));
}
