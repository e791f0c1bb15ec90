#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/cloud/account_database.h"
#include "support/cloud_backends.h"

/// The embedded database, and the file that says which database is used.
namespace brimlo {
namespace {

namespace fs = std::filesystem;
using namespace test;

TEST(SqliteStore, TheFileIsPrivateAndBeginsWithItsSeed) {
  SqliteBackend backend;
  backend.seed = {std::make_shared<CloudRecord>(
      CloudRecord{{"Template", "t"}, {{"title", "from before"}, {"createdAt", Date{5}}}})};
  const auto session = backend.session();
  EXPECT_EQ(contentsOf(*session, "Template").at("t"), *backend.seed[0]);
  for (const char* part : {"", "-wal", "-shm"}) {
    EXPECT_EQ(fs::status(backend.file + part).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(SqliteStore, WhatOtherProgramsWriteIntoTheFileIsReadWhateverItIs) {
  SqliteBackend backend;
  const auto session = backend.session();
  statusOf(*session);
  const std::string command =
      "sqlite3 " + backend.file +
      " \"INSERT INTO clip (id, text, saved_at, source) VALUES ('1', 'by hand', 1.5, 'action');"
      " INSERT INTO clip (id, text, saved_at, tags) VALUES ('2', x'00', 'noon', '[1]');"
      " INSERT INTO clip (id, text) VALUES ('gone', 't'), ('old name', 't'), ('bad', 'x');"
      " UPDATE clip SET text = CAST(x'61ff62' AS TEXT) WHERE id = 'bad';"
      " DELETE FROM clip WHERE id = 'gone'; UPDATE clip SET id = '3' WHERE id = 'old name'\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(namesIn(*session), (Names{"1", "2", "3", "bad"}));
  const Contents contents = contentsOf(*session);
  EXPECT_EQ(*contents.at("1").field("savedAt"), FieldValue(Date{1.5}));
  EXPECT_EQ(contents.at("2").field("text"), nullptr);
  EXPECT_EQ(*contents.at("2").field("savedAt"), FieldValue("noon"));
  EXPECT_EQ(*contents.at("bad").field("text"), FieldValue("a\ufffdb"));
}

TEST(SqliteStore, AFileThatIsDamagedOrRemovedIsBegunAnew) {
  const auto overwrite = [](const std::string& path, std::size_t begin) {
    std::fstream file(path, std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(begin));
    file << std::string(fs::file_size(path) - begin, 'y');
  };
  const std::string kilobyte(1000, 'x');
  enum class Harm { kHeader, kPagesWhileOpen, kRemovedWhileOpen };
  for (const Harm harm : {Harm::kHeader, Harm::kPagesWhileOpen, Harm::kRemovedWhileOpen}) {
    SCOPED_TRACE(static_cast<int>(harm));
    SqliteBackend backend;
    std::vector<RecordPtr> saving;
    for (int i = 0; i < 500; ++i) saving.push_back(clipRecord(std::to_string(i), kilobyte));
    save(*backend.session(), saving);  // and closes the file, which now holds everything
    const auto session = backend.session();
    if (harm != Harm::kHeader) statusOf(*session);
    if (harm == Harm::kRemovedWhileOpen) {
      fs::remove(backend.file);
    } else {
      overwrite(backend.file, harm == Harm::kHeader ? 0 : 4096);
    }
    statusOf(*session);
    session->records("Clip");  // fails where damaged pages come to light; the next run begins anew
    EXPECT_EQ(namesIn(*session), Names());
    EXPECT_EQ(backend.log.has("kept as " + backend.file + ".damaged-"),
              harm != Harm::kRemovedWhileOpen);
    save(*session, saving);
    EXPECT_EQ(namesIn(*backend.session()).size(), saving.size());
  }
}

TEST(SqliteStore, AFullDiskAndAnUnusableFolderAreFaultsOfTheMoment) {
  SqliteBackend backend;
  const auto session = backend.session();
  save(*session, {clipRecord("a")});
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{200'000, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const auto error = session->modifyRecords({clipRecord("b", std::string(1'000'000, 'x'))}, {});
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_TRUE(error);
  EXPECT_TRUE(backend.log.has("push failed"));
  EXPECT_EQ(namesIn(*session), Names{"a"});
  save(*session, {clipRecord("b")});
  EXPECT_EQ(namesIn(*backend.session()), (Names{"a", "b"}));
  backend.file = "/proc/nowhere/sync.sqlite";
  EXPECT_EQ(statusOf(*backend.session()), Status::kTemporarilyUnavailable);
}

TEST(Account, TheLineDecidesAndSecretsStaySecret) {
  struct Case {
    std::string line;
    mode_t mode;
    std::variant<Status, const char*> outcome;  // how it is refused, or libpq's "sslmode"
  };
  const Case cases[] = {
      {"none\n", 0644, Status::kNoAccount},
      {"", 0600, Status::kCouldNotDetermine},
      {"mysql://x", 0600, Status::kCouldNotDetermine},
      {"postgresql://anna:s3cret@[broken", 0600, Status::kCouldNotDetermine},
      {"postgresql://anna:s3cret@there/db", 0644, Status::kRestricted},
      {"postgresql://there/db?password=s3cret", 0640, Status::kRestricted},
      {"  postgresql://anna:s3cret@there/db \r\n", 0600, "require"},
      {"postgresql://anna@there/db", 0644, "require"},
      {"postgresql://there/db?sslmode=prefer", 0644, "require"},
      {"postgresql://there/db?sslmode=disable", 0644, "disable"},
      {"postgresql://there/db?sslmode=verify-full", 0644, "verify-full"},
      {"postgresql://localhost,127.0.0.1:99,[::1]/db", 0644, "unset"},
      {"postgresql://localhost,there/db", 0644, "require"},
      {"postgresql://localhost/db?hostaddr=192.0.2.1", 0644, "require"},
      {"postgresql:///db?host=/run/postgresql", 0644, "unset"},
      {"postgresql:///db", 0644, "require"},
      {"postgresql:///?service=work", 0644, "require"},
  };
  const std::string path = freshFile();
  EXPECT_EQ(readAccount(path), Account(EmbeddedAccount()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::ofstream(path) << c.line;
    chmod(path.c_str(), c.mode);
    const Account account = readAccount(path);
    if (const auto* status = std::get_if<Status>(&c.outcome)) {
      const auto& refusal = std::get<RefusedAccount>(account).refusal;
      EXPECT_EQ(refusal.status, *status);
      EXPECT_EQ(refusal.why.find("s3cret"), std::string::npos);
    } else {
      std::string mode = "unset";
      for (const auto& [keyword, value] : std::get<PostgresAccount>(account).parameters) {
        if (keyword == "sslmode") mode = value;
      }
      EXPECT_EQ(mode, std::get<const char*>(c.outcome));
    }
  }
}

TEST(AccountDatabase, AChangedLineIsFollowedAtTheNextRun) {
  FakeLog log;
  const std::string account = freshFile();
  AccountDatabase database(
      {account, freshFile()}, [] { return std::vector<RecordPtr>(); }, {}, log);
  save(database, {clipRecord("here")});
  std::ofstream(account) << "none";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(statusOf(database), Status::kNoAccount);
  EXPECT_EQ(log.lines.size(), 1u);
  fs::remove(account);
  EXPECT_EQ(namesIn(database), Names{"here"});
}

}  // namespace
}  // namespace brimlo
