/*
 * Checks a file-based writer lock that only one holder can take at a time. tryTake returns a
 * non-null handle only while no one else holds the lock, and holderId reads back the process id
 * written into the lock file. Destroying the handle lets the lock go. A lock left by a process
 * that exited without letting go is taken over by the next taker. A path whose folders cannot be
 * made gives neither a lock nor an id.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/WriterLock.h"
#include "support/TempDir.h"

namespace {

TEST(WriterLockTest, OneHolderAtATimeAndItsIdIsWritten) {
  TempDir dir;
  const std::string lock = dir.file("store.lock");
  auto first = platform::WriterLock::tryTake(lock);
  ASSERT_NE(first, nullptr);
  // A second take from the same process fails while the first handle lives, so holding the lock
  // once is enough to shut out everyone else.
  EXPECT_EQ(platform::WriterLock::tryTake(lock), nullptr);
  EXPECT_EQ(platform::WriterLock::holderId(lock), static_cast<long>(::getpid()));
  // Destroying the unique handle is the only release this test uses; the take after it succeeds.
  first.reset();
  EXPECT_NE(platform::WriterLock::tryTake(lock), nullptr);
}

// A holder that ended without letting go (it died) leaves a lock the next one takes over.
TEST(WriterLockTest, TheLockOfAnEndedProcessIsTakenOver) {
  TempDir dir;
  const std::string lock = dir.file("store.lock");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // release() leaks the handle so its destructor never runs, and _exit skips cleanup, so only
    // the ending of the process can end the hold.
    auto taken = platform::WriterLock::tryTake(lock).release();  // never let go
    ::_exit(taken ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The file still names the exited child until the parent takes over, after which it names the
  // parent.
  EXPECT_EQ(platform::WriterLock::holderId(lock), static_cast<long>(child));
  EXPECT_NE(platform::WriterLock::tryTake(lock), nullptr);
  EXPECT_EQ(platform::WriterLock::holderId(lock), static_cast<long>(::getpid()));
}

TEST(WriterLockTest, NoLockWhereNoFileCanBeMade) {
  EXPECT_EQ(platform::WriterLock::tryTake("/nonexistent-folder/x/store.lock"), nullptr);
  EXPECT_EQ(platform::WriterLock::holderId("/nonexistent-folder/x/store.lock"), std::nullopt);
}

}  // namespace
