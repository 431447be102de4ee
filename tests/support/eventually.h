#pragma once

// Waiting in a window test for what the event loop brings about, as a GoogleTest assertion:
// Qt's QTRY_ macros report to QTest's log, which a GoogleTest program does not read, so a
// wait that ran out there failed nothing.

#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// Runs the event loop until `condition` holds or `ms` milliseconds have passed; whether it
// holds.
template <typename Condition>
bool eventually(Condition&& condition, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(10);
    return condition();
}

} // namespace testsupport

#define ASSERT_EVENTUALLY(condition)                                                               \
    ASSERT_TRUE(testsupport::eventually([&] { return static_cast<bool>(condition); }))             \
        << "never came true: " #condition

#define ASSERT_EVENTUALLY_EQ_WITHIN(actual, expected, ms)                                          \
    do {                                                                                           \
        testsupport::eventually([&] { return (actual) == (expected); }, (ms));                     \
        ASSERT_EQ(actual, expected);                                                               \
    } while (false)

#define ASSERT_EVENTUALLY_EQ(actual, expected) ASSERT_EVENTUALLY_EQ_WITHIN(actual, expected, 5000)
