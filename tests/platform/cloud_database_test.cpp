#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/cloud/account_database.h"
#include "support/cloud_backends.h"
#include "support/relay.h"

namespace brimlo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Status = CloudDatabase::AccountStatus;
using test::FakeBackend;
using test::Parameters;
using test::PostgresBackend;
using test::server;
using test::sql;
using test::SqliteBackend;
using test::TemporaryFolder;

RecordPtr clipRecord(const std::string& name, std::string text, double seconds = 1.7e9) {
  return std::make_shared<CloudRecord>(
      CloudRecord{{"Clip", name},
                  {{"text", std::move(text)}, {"savedAt", Date{seconds}}, {"source", "manual"}}});
}

using Contents = std::map<std::string, CloudRecord>;

/// All records of `type` by name, as a run sees them.
Contents contentsOf(CloudDatabase& database, const char* type = "Clip") {
  Contents contents;
  const auto account = database.accountStatus();
  const Status* status = std::get_if<Status>(&account);
  EXPECT_TRUE(status && *status == Status::kAvailable);
  auto answer = database.records(type);
  while (const auto* page = std::get_if<CloudDatabase::Page>(&answer)) {
    for (const RecordPtr& record : page->records) contents[record->id.name] = *record;
    if (!page->cursor) return contents;
    answer = database.recordsContinuing(*page->cursor);
  }
  ADD_FAILURE() << std::get<CloudError>(answer).description;
  return contents;
}

Status statusOf(CloudDatabase& database) {
  const auto answer = database.accountStatus();
  if (const auto* error = std::get_if<CloudError>(&answer)) ADD_FAILURE() << error->description;
  return std::holds_alternative<Status>(answer) ? std::get<Status>(answer) : Status::kAvailable;
}

template <typename T>
class CloudDatabaseTest : public testing::Test {
 protected:
  T backend;
};
using Backends = testing::Types<FakeBackend, SqliteBackend, PostgresBackend>;
TYPED_TEST_SUITE(CloudDatabaseTest, Backends);

TYPED_TEST(CloudDatabaseTest, ARecordComesBackAsItWas) {
  std::string planes;
  for (const char* character : {"a", "é", "あ", "😀", "\U000200a4", "\U000e0041", "\U0010ffff"}) {
    planes += character;
  }
  const CloudRecord records[] = {
      {{"Clip", "plain"},
       {{"text", "t"}, {"savedAt", Date{1700000000.123456}}, {"source", "action"}}},
      {{"Clip", "quoted '\"\\%_$1"}, {{"text", planes}, {"savedAt", Date{-1e-3}}}},
      {{"Clip", "nul"}, {{"text", std::string("\0a\0", 3)}, {"source", std::string("\0", 1)}}},
      {{"Clip", "empty"}, {{"text", ""}}},
      {{"Clip", "no text"}, {{"savedAt", Date{0}}}},
      {{"Clip", "tags"},
       {{"text", "t"},
        {"tags", std::vector<std::string>{"", "a,\"\\", std::string("\0\n", 2), planes}}}},
      {{"Template", "plain"}, {{"title", "other table"}, {"body", planes}}},
  };
  const auto writer = this->backend.session(), reader = this->backend.session();
  std::vector<RecordPtr> saving;
  for (const CloudRecord& record : records) saving.push_back(std::make_shared<CloudRecord>(record));
  statusOf(*writer);
  ASSERT_FALSE(writer->modifyRecords(saving, {}));
  for (const auto& session : {writer.get(), reader.get()}) {
    for (const CloudRecord& record : records) {
      const Contents contents = contentsOf(*session, record.id.type.c_str());
      ASSERT_TRUE(contents.contains(record.id.name)) << record.id.name;
      EXPECT_EQ(contents.at(record.id.name), record) << record.id.name;
    }
  }
}

TYPED_TEST(CloudDatabaseTest, TextsMayBeLarge) {
  const auto writer = this->backend.session(), reader = this->backend.session();
  std::string large(std::size_t{64} << 20, 'x');
  for (std::size_t i = 0; i + 4 < large.size(); i += 1000) large.replace(i, 4, "😀");
  statusOf(*writer);
  ASSERT_FALSE(writer->modifyRecords({clipRecord("small", "s"), clipRecord("large", large)}, {}));
  const Contents contents = contentsOf(*reader);
  ASSERT_EQ(contents.size(), 2u);
  EXPECT_TRUE(*contents.at("large").field("text") == FieldValue(large));
}

TYPED_TEST(CloudDatabaseTest, EverySessionSeesWhatTheOthersDid) {
  std::mt19937 random(3);
  std::vector<std::unique_ptr<CloudDatabase>> sessions;
  for (int i = 0; i < 3; ++i) sessions.push_back(this->backend.session());
  Contents model;
  for (int step = 0; step < 150; ++step) {
    CloudDatabase& session = *sessions[random() % sessions.size()];
    // A run that only looks, one that pushes without a look at what came, one that does both.
    if (random() % 3 != 0) {
      ASSERT_EQ(contentsOf(session), model) << step;
    } else {
      statusOf(session);
    }
    std::vector<RecordPtr> saving;
    std::vector<RecordID> deleting;
    for (unsigned i = random() % 4; i > 0; --i) {
      const std::string name = std::to_string(random() % 12);
      const bool used = std::any_of(saving.begin(), saving.end(),
                                    [&](const auto& record) { return record->id.name == name; });
      if (used) continue;
      if (random() % 3 == 0) {
        deleting.push_back({"Clip", name});
        model.erase(name);
      } else {
        saving.push_back(clipRecord(name, std::to_string(random()), step));
        model[name] = *saving.back();
      }
    }
    std::erase_if(deleting, [&](const RecordID& id) { return model.contains(id.name); });
    ASSERT_FALSE(session.modifyRecords(saving, deleting)) << step;
  }
  for (const auto& session : sessions) EXPECT_EQ(contentsOf(*session), model);
}

TYPED_TEST(CloudDatabaseTest, ManyRecordsComeInPages) {
  const auto session = this->backend.session();
  std::vector<RecordPtr> saving;
  for (int i = 0; i < 12'000; ++i) saving.push_back(clipRecord(std::to_string(i), "t"));
  statusOf(*session);
  ASSERT_FALSE(session->modifyRecords(saving, {}));
  EXPECT_EQ(contentsOf(*session).size(), saving.size());
  EXPECT_EQ(contentsOf(*this->backend.session()).size(), saving.size());
  std::vector<RecordID> deleting;
  for (const RecordPtr& record : saving) deleting.push_back(record->id);
  ASSERT_FALSE(session->modifyRecords({}, deleting));
  EXPECT_TRUE(contentsOf(*session).empty());
}

/// The fake is for one thread.
template <typename T>
class SharedDatabaseTest : public CloudDatabaseTest<T> {};
using SharedBackends = testing::Types<SqliteBackend, PostgresBackend>;
TYPED_TEST_SUITE(SharedDatabaseTest, SharedBackends);

TYPED_TEST(SharedDatabaseTest, TwoMayMakeTheTablesAndPushAtOnce) {
  constexpr int kRounds = 40;
  const auto push = [this](const std::string& prefix) {
    const auto session = this->backend.session();
    for (int i = 0; i < kRounds; ++i) {
      statusOf(*session);
      session->records("Clip");
      EXPECT_FALSE(session->modifyRecords({clipRecord(prefix + std::to_string(i), "t")},
                                          {{"Clip", prefix + std::to_string(i - 10)}}));
    }
    return contentsOf(*session);
  };
  const auto watcher = this->backend.session();
  Contents one, other;
  std::thread first([&] { one = push("a"); }), second([&] { other = push("b"); });
  for (int i = 0; i < 20; ++i) contentsOf(*watcher);
  first.join();
  second.join();
  const Contents all = contentsOf(*this->backend.session());
  EXPECT_EQ(all.size(), 20u);
  EXPECT_EQ(contentsOf(*watcher), all);
  EXPECT_TRUE(one == all || other == all) << "whoever came last saw everything";
}

/// What makes a run that finds nothing new cheap.
TYPED_TEST(SharedDatabaseTest, AStoreTellsOnlyWhatIsNew) {
  const auto store = this->backend.store(), other = this->backend.store();
  const auto push = [](RecordStore& pushing, const RecordPtr& record) {
    pushing.currentPlace();
    return std::get<RecordStore::Push>(pushing.push(std::span(&record, 1), {}));
  };
  const auto changes = [&](const Place& known) {
    store->currentPlace();
    return std::get<RecordStore::Changes>(store->changesSince(known));
  };
  const Place begin = std::get<Place>(store->currentPlace());
  const auto mine = push(*store, clipRecord("mine", "t"));
  EXPECT_EQ(mine.before, begin);
  EXPECT_EQ(std::get<Place>(store->currentPlace()), mine.after);
  EXPECT_TRUE(changes(mine.after).saved.empty() && !changes(mine.after).anew);
  const auto theirs = push(*other, clipRecord("theirs", "t"));
  EXPECT_EQ(theirs.before, mine.after);
  const auto news = changes(mine.after);
  EXPECT_FALSE(news.anew);
  ASSERT_EQ(news.saved.size(), 1u);
  EXPECT_EQ(news.saved[0]->id.name, "theirs");
  EXPECT_EQ(news.place, theirs.after);
  EXPECT_EQ(changes({}).saved.size(), 2u);
}

TEST(SqliteStore, TheFileIsPrivateBeginsWithItsSeedAndIsOthersToWriteInto) {
  SqliteBackend backend;
  backend.seed = {std::make_shared<CloudRecord>(
      CloudRecord{{"Template", "t"}, {{"title", "from before"}, {"createdAt", Date{5}}}})};
  const auto session = backend.session();
  EXPECT_EQ(contentsOf(*session, "Template").at("t"), *backend.seed[0]);
  for (const char* part : {"", "-wal", "-shm"}) {
    EXPECT_EQ(fs::status(backend.folder / ("sync.sqlite" + std::string(part))).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
  const std::string command =
      "sqlite3 " + (backend.folder / "sync.sqlite") +
      " \"INSERT INTO clip (id, text, saved_at, source) VALUES ('1', 'by hand', 1.5, 'action');"
      " INSERT INTO clip (id, text, saved_at, tags) VALUES ('2', x'00', 'noon', '[1]');"
      " INSERT INTO clip (id, text) VALUES ('gone', 't'), ('old name', 't'), ('bad', 'x');"
      " UPDATE clip SET text = CAST(x'61ff62' AS TEXT) WHERE id = 'bad';"
      " DELETE FROM clip WHERE id = 'gone'; UPDATE clip SET id = '3' WHERE id = 'old name'\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Contents contents = contentsOf(*session);
  EXPECT_EQ(contents.size(), 4u);
  EXPECT_EQ(*contents.at("1").field("savedAt"), FieldValue(Date{1.5}));
  EXPECT_EQ(contents.at("2").field("text"), nullptr);
  EXPECT_EQ(*contents.at("2").field("savedAt"), FieldValue("noon"));
  EXPECT_EQ(*contents.at("bad").field("text"), FieldValue("a\ufffdb"));
  backend.seed.clear();
  EXPECT_EQ(contentsOf(*backend.session(), "Template").size(), 1u) << "it is no new file";
}

TEST(SqliteStore, ADamagedFileIsKeptAsideAndANewOneBegun) {
  for (const bool whileOpen : {false, true}) {
    SqliteBackend backend;
    const std::string path = backend.folder / "sync.sqlite";
    auto session = backend.session();
    std::vector<RecordPtr> saving;
    for (int i = 0; i < 500; ++i) {
      saving.push_back(clipRecord(std::to_string(i), std::string(200, 'x')));
    }
    statusOf(*session);
    ASSERT_FALSE(session->modifyRecords(saving, {}));
    session.reset();  // everything is in the one file now
    if (whileOpen) statusOf(*(session = backend.session()));
    {
      std::fstream file(path, std::ios::in | std::ios::out);
      file.seekp(whileOpen ? 4096 : 0);
      file << std::string(fs::file_size(path) - (whileOpen ? 4096 : 0), 'y');
    }
    if (!whileOpen) session = backend.session();
    // The pages that are damaged may come to light while they are read: then that run fails.
    if (std::holds_alternative<CloudDatabase::Page>(
            (statusOf(*session), session->records("Clip")))) {
      EXPECT_FALSE(whileOpen);
    }
    EXPECT_TRUE(contentsOf(*session).empty());
    EXPECT_TRUE(backend.log.has("kept as " + path + ".damaged-"))
        << testing::PrintToString(backend.log.lines);
    ASSERT_FALSE(session->modifyRecords(saving, {}));
    EXPECT_EQ(contentsOf(*backend.session()).size(), saving.size());
  }
}

TEST(SqliteStore, AFileThatWasRemovedIsMadeAnew) {
  SqliteBackend backend;
  const std::string path = backend.folder / "sync.sqlite";
  const auto session = backend.session();
  statusOf(*session);
  ASSERT_FALSE(session->modifyRecords({clipRecord("a", "t")}, {}));
  fs::remove(path);
  EXPECT_TRUE(contentsOf(*session).empty());
  ASSERT_FALSE(session->modifyRecords({clipRecord("b", "t")}, {}));
  EXPECT_EQ(contentsOf(*session).size(), 1u);
}

TEST(SqliteStore, AFullDiskFailsThePushAndNothingElse) {
  SqliteBackend backend;
  const auto session = backend.session();
  statusOf(*session);
  ASSERT_FALSE(session->modifyRecords({clipRecord("a", "t")}, {}));
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{}, full{};
  getrlimit(RLIMIT_FSIZE, &before);
  full = before;
  full.rlim_cur = 200'000;
  setrlimit(RLIMIT_FSIZE, &full);
  const auto error = session->modifyRecords({clipRecord("b", std::string(1'000'000, 'x'))}, {});
  setrlimit(RLIMIT_FSIZE, &before);
  ASSERT_TRUE(error);
  EXPECT_TRUE(backend.log.has("push failed"));
  EXPECT_EQ(contentsOf(*session).size(), 1u);
  EXPECT_FALSE(session->modifyRecords({clipRecord("b", "t")}, {}));
  EXPECT_EQ(contentsOf(*backend.session()).size(), 2u);
}

TEST(SqliteStore, AFolderThatCannotBeUsedIsPassing) {
  test::FakeLog log;
  MirroredDatabase session(
      std::make_unique<SqliteStore>(
          "/proc/nowhere/sync.sqlite", [] { return std::vector<RecordPtr>(); }, log),
      log);
  EXPECT_EQ(statusOf(session), Status::kTemporarilyUnavailable);
  EXPECT_EQ(statusOf(session), Status::kTemporarilyUnavailable);
  EXPECT_EQ(log.lines.size(), 1u);
}

/// Two people on one server, whose administrator made the tables.
class PostgresPeopleTest : public testing::Test {
 protected:
  PostgresPeopleTest() {
    statusOf(*backend.session());  // makes the tables
    sql(backend.database,
        "DO $$ BEGIN CREATE ROLE people; CREATE ROLE anna LOGIN IN ROLE people;"
        "  CREATE ROLE bert LOGIN IN ROLE people; CREATE ROLE nobody LOGIN;"
        "EXCEPTION WHEN duplicate_object THEN NULL; END $$;"
        "GRANT USAGE ON SCHEMA brimlo TO people;"
        "GRANT SELECT ON ALL TABLES IN SCHEMA brimlo TO people;"
        "GRANT INSERT, UPDATE, DELETE ON brimlo.account, brimlo.change, brimlo.clip,"
        "  brimlo.template, brimlo.deleted TO people;");
  }
  std::unique_ptr<CloudDatabase> person(const std::string& role) {
    return backend.session(server(backend.database, role));
  }

  PostgresBackend backend;
};

TEST_F(PostgresPeopleTest, EachSeesAndChangesNothingButTheirOwn) {
  const auto anna = person("anna"), bert = person("bert");
  statusOf(*anna);
  ASSERT_FALSE(anna->modifyRecords({clipRecord("same id", "anna's"), clipRecord("a", "t")}, {}));
  EXPECT_TRUE(contentsOf(*bert).empty());
  ASSERT_FALSE(bert->modifyRecords({clipRecord("same id", "bert's")}, {{"Clip", "a"}}));
  EXPECT_EQ(contentsOf(*bert).size(), 1u);
  EXPECT_EQ(contentsOf(*anna).size(), 2u);
  EXPECT_EQ(contentsOf(*person("anna")), contentsOf(*anna));

  // And by hand, with what the role may do.
  auto opened = PostgresConnection::open(server(backend.database, "bert"), {});
  auto& connection = *std::get<std::unique_ptr<PostgresConnection>>(opened);
  for (const char* table : {"account", "change", "clip", "deleted"}) {
    std::int64_t strangers = -1;
    connection.run({{std::string("SELECT count(*) FROM brimlo.") + table + " WHERE owner <> 'bert'",
                     {},
                     [&](const auto& row) { strangers = row.integer(0); }}});
    EXPECT_EQ(strangers, 0) << table;
  }
  for (const char* attempt :
       {"INSERT INTO brimlo.clip (owner, id, text) VALUES ('anna', 'planted', 'x')",
        "UPDATE brimlo.clip SET owner = 'anna'",
        "INSERT INTO brimlo.account VALUES ('anna', 99,"
        " gen_random_uuid())",
        "TRUNCATE brimlo.clip", "DROP POLICY own ON brimlo.clip",
        "SELECT brimlo.next_revision('anna')", "UPDATE brimlo.version SET version = 9"}) {
    const auto fault = connection.runScript(attempt);
    EXPECT_TRUE(fault && fault->state == "42501") << attempt << (fault ? fault->what : "");
  }
  EXPECT_FALSE(connection.runScript("DELETE FROM brimlo.clip"));
  EXPECT_EQ(contentsOf(*anna).size(), 2u);
  EXPECT_TRUE(contentsOf(*bert).empty());
}

TEST_F(PostgresPeopleTest, TheStateOfTheAccountSaysWhatIsWrong) {
  const std::string& database = backend.database;
  sql(database, "ALTER ROLE bert PASSWORD 'right'");
  Parameters overTcp = server(database, "bert");
  overTcp[0].second = "127.0.0.1";
  const auto with = [](Parameters base, std::pair<std::string, std::string> more) {
    base.push_back(std::move(more));
    return base;
  };
  struct Case {
    const char* what;
    Parameters parameters;
    Status status;
  };
  const Case cases[] = {
      {"right", with(overTcp, {"password", "right"}), Status::kAvailable},
      {"wrong password", with(overTcp, {"password", "wrong"}), Status::kNoAccount},
      {"no such role", server(database, "carol"), Status::kNoAccount},
      {"no such database", server("nowhere"), Status::kNoAccount},
      {"no encryption", with(with(overTcp, {"password", "right"}), {"sslmode", "require"}),
       Status::kRestricted},
      {"a role that may not use the tables", server(database, "nobody"), Status::kRestricted},
      {"a role that may not make them", server("postgres", "nobody"), Status::kRestricted},
      {"nobody listens", {{"host", "127.0.0.1"}, {"port", "9"}}, Status::kTemporarilyUnavailable},
  };
  for (const Case& c : cases) {
    const std::size_t lines = backend.log.lines.size();
    EXPECT_EQ(statusOf(*backend.session(c.parameters)), c.status) << c.what;
    EXPECT_EQ(backend.log.lines.size() > lines, c.status != Status::kAvailable) << c.what;
  }
  EXPECT_FALSE(backend.log.has("right")) << "the password";
  sql(database, "UPDATE brimlo.version SET version = 2");
  EXPECT_EQ(statusOf(*person("anna")), Status::kRestricted);
}

TEST(PostgresStore, AServerThatWasResetOrRestoredIsPulledAnew) {
  PostgresBackend backend;
  const auto a = backend.session(), b = backend.session();
  statusOf(*a);
  for (const char* name : {"1", "2", "3"}) {
    ASSERT_FALSE(a->modifyRecords({clipRecord(name, "t")}, {}));
  }
  EXPECT_EQ(contentsOf(*b).size(), 3u);
  // As of before "3", and then somebody comes by the same number again.
  sql(backend.database,
      "SET session_replication_role = replica; DELETE FROM brimlo.clip WHERE revision = 3;"
      "DELETE FROM brimlo.change WHERE revision = 3; UPDATE brimlo.account SET revision = 2,"
      " stamp = (SELECT stamp FROM brimlo.change WHERE revision = 2);");
  const auto c = backend.session();
  EXPECT_EQ(contentsOf(*c).size(), 2u);
  ASSERT_FALSE(c->modifyRecords({clipRecord("4", "t")}, {}));
  for (const auto& session : {a.get(), b.get()}) {
    const Contents contents = contentsOf(*session);
    EXPECT_EQ(contents.size(), 3u);
    EXPECT_TRUE(contents.contains("4") && !contents.contains("3"));
  }
  sql(backend.database, "INSERT INTO brimlo.template (id, title) VALUES ('t', 't')");
  for (const char* table : {"clip", "template"}) {
    EXPECT_FALSE(contentsOf(*a, "Template").empty());
    sql(backend.database, std::string("TRUNCATE brimlo.") + table);
  }
  EXPECT_TRUE(contentsOf(*a, "Template").empty()) << "emptied, with no change in between";
  for (const char* reset : {"TRUNCATE brimlo.clip", "DROP SCHEMA brimlo CASCADE"}) {
    sql(backend.database, reset);
    EXPECT_TRUE(contentsOf(*a).empty()) << reset;
    ASSERT_FALSE(a->modifyRecords({clipRecord("5", "t")}, {}));
    EXPECT_EQ(contentsOf(*b).size(), 1u) << reset;
  }
  // What was forgotten: a reader from before that pulls anew, and misses no deletion.
  EXPECT_EQ(contentsOf(*c).size(), 1u);
  ASSERT_FALSE(a->modifyRecords({}, {{"Clip", "5"}}));
  sql(backend.database, "UPDATE brimlo.change SET at = now() - interval '31 days'");
  ASSERT_FALSE(a->modifyRecords({clipRecord("6", "t")}, {}));
  sql(backend.database,
      "DO $$ BEGIN ASSERT (SELECT count(*) FROM brimlo.change) = 1; ASSERT"
      " NOT EXISTS (SELECT FROM brimlo.deleted); END $$");
  EXPECT_EQ(contentsOf(*c).size(), 1u);
  EXPECT_TRUE(contentsOf(*c).contains("6"));
}

TEST(PostgresStore, ARecordTooLargeOrRefusedHoldsUpNoOther) {
  PostgresBackend backend;
  const auto session = backend.session();
  statusOf(*session);
  ASSERT_FALSE(session->modifyRecords({clipRecord("good", "t"), clipRecord("monster", "t")}, {}));
  sql(backend.database,
      "UPDATE brimlo.clip SET text = convert_to(repeat('x', 300000000), 'UTF8')"
      " WHERE id = 'monster';"
      "ALTER TABLE brimlo.clip ADD CHECK (text <> 'refused') NOT VALID;");
  const Contents contents = contentsOf(*session);
  EXPECT_EQ(contents.size(), 2u);
  EXPECT_EQ(contents.at("monster").field("text"), nullptr);
  std::vector<RecordPtr> saving;
  for (int i = 0; i < 9; ++i) saving.push_back(clipRecord(std::to_string(i), "t"));
  saving[6] = clipRecord("6", "refused");
  std::string longId;
  for (int i = 0; i < 10'000; ++i) longId += std::to_string(i * 7919);
  saving.push_back(clipRecord(longId, "more than an index takes"));
  EXPECT_FALSE(session->modifyRecords(saving, {{"Clip", "good"}}));
  EXPECT_TRUE(backend.log.has("a record was refused"));
  EXPECT_EQ(contentsOf(*session).size(), 9u);
  EXPECT_EQ(contentsOf(*backend.session()).size(), 9u);
}

TEST(PostgresStore, AHangingServerIsGivenUp) {
  PostgresBackend backend;
  backend.patience = {.connecting = 300ms, .silence = 300ms, .exchange = 1s};
  test::Relay relay(std::atoi(std::getenv("PGPORT")));
  const Parameters parameters = {{"host", "127.0.0.1"},
                                 {"port", std::to_string(relay.port())},
                                 {"dbname", backend.database},
                                 {"user", "postgres"},
                                 {"password", "postgres"}};
  relay.setBehavior(test::Relay::Behavior::kSilent);
  const auto session = backend.session(parameters);
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(statusOf(*session), Status::kTemporarilyUnavailable);
  relay.setBehavior(test::Relay::Behavior::kForward);
  EXPECT_TRUE(contentsOf(*session).empty());
  relay.setBehavior(test::Relay::Behavior::kSilent);
  EXPECT_TRUE(session->modifyRecords({clipRecord("a", "t")}, {}));
  EXPECT_EQ(statusOf(*session), Status::kTemporarilyUnavailable);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
  relay.setBehavior(test::Relay::Behavior::kForward);
  EXPECT_TRUE(contentsOf(*session).empty());
  EXPECT_FALSE(session->modifyRecords({clipRecord("a", "t")}, {}));

  // The connection that was kept broke while nobody used it.
  relay.cutAll();
  EXPECT_EQ(contentsOf(*session).size(), 1u);
}

TEST(PostgresStore, AConnectionThatBreaksAnywhereLosesNothing) {
  PostgresBackend backend;
  test::Relay relay(std::atoi(std::getenv("PGPORT")));
  const auto session = backend.session({{"host", "127.0.0.1"},
                                        {"port", std::to_string(relay.port())},
                                        {"dbname", backend.database},
                                        {"user", "postgres"},
                                        {"password", "postgres"}});
  const auto other = backend.session();
  int broken = 0;
  for (int round = 0; round < 60; ++round) {
    statusOf(*other);
    ASSERT_FALSE(
        other->modifyRecords({clipRecord("other " + std::to_string(round % 7), "t", round)},
                             {{"Clip", "mine " + std::to_string(round % 5)}}));
    relay.cutAfter(static_cast<std::size_t>(round) * 120);
    const auto account = session->accountStatus();
    const Status* status = std::get_if<Status>(&account);
    const bool pulled = status && *status == Status::kAvailable &&
                        std::holds_alternative<CloudDatabase::Page>(session->records("Clip"));
    const bool pushed =
        pulled &&
        !session->modifyRecords({clipRecord("mine " + std::to_string(round % 3), "t", round)}, {});
    broken += !pushed;
    relay.cutAfter(std::nullopt);
    ASSERT_EQ(contentsOf(*session), contentsOf(*backend.session())) << round;
  }
  EXPECT_GT(broken, 10);
  EXPECT_LT(broken, 60);
}

TEST(Account, TheLineDecidesAndSecretsStaySecret) {
  using Kind = std::variant<EmbeddedAccount, PostgresAccount, RefusedAccount>;
  const std::size_t embedded = Kind(EmbeddedAccount()).index(),
                    postgres = Kind(PostgresAccount()).index(),
                    refused = Kind(RefusedAccount()).index();
  struct Case {
    std::string line;
    mode_t mode;
    std::size_t kind;
    std::optional<Status> status;
    std::optional<std::string> sslmode;
  };
  const std::optional<std::string> unset;
  const Case cases[] = {
      {"none\n", 0644, refused, Status::kNoAccount, unset},
      {"", 0600, refused, Status::kCouldNotDetermine, unset},
      {"mysql://x", 0600, refused, Status::kCouldNotDetermine, unset},
      {"postgresql://anna:s3cret@[broken", 0600, refused, Status::kCouldNotDetermine, unset},
      {"postgresql://anna:s3cret@there/db", 0644, refused, Status::kRestricted, unset},
      {"postgresql://there/db?password=s3cret", 0640, refused, Status::kRestricted, unset},
      {"  postgresql://anna:s3cret@there/db \r\n", 0600, postgres, {}, "require"},
      {"postgresql://anna@there/db", 0644, postgres, {}, "require"},
      {"postgresql://there/db?sslmode=prefer", 0644, postgres, {}, "require"},
      {"postgresql://there/db?sslmode=disable", 0644, postgres, {}, "disable"},
      {"postgresql://there/db?sslmode=verify-full", 0644, postgres, {}, "verify-full"},
      {"postgresql://localhost,127.0.0.1:99,[::1]/db", 0644, postgres, {}, unset},
      {"postgresql://localhost,there/db", 0644, postgres, {}, "require"},
      {"postgresql://localhost/db?hostaddr=192.0.2.1", 0644, postgres, {}, "require"},
      {"postgresql:///db?host=/run/postgresql", 0644, postgres, {}, unset},
      {"postgresql:///db", 0644, postgres, {}, "require"},
      {"postgresql:///?service=work", 0644, postgres, {}, "require"},
  };
  const TemporaryFolder folder;
  const std::string path = folder / "account";
  EXPECT_EQ(readAccount(path).index(), embedded);
  for (const Case& c : cases) {
    std::ofstream(path) << c.line;
    chmod(path.c_str(), c.mode);
    const Account account = readAccount(path);
    EXPECT_EQ(account.index(), c.kind) << c.line;
    if (const auto* refusal = std::get_if<RefusedAccount>(&account)) {
      EXPECT_EQ(refusal->refusal.status, c.status) << c.line;
      EXPECT_EQ(refusal->refusal.why.find("s3cret"), std::string::npos) << c.line;
    } else if (const auto* chosen = std::get_if<PostgresAccount>(&account)) {
      std::optional<std::string> mode;
      for (const auto& [keyword, value] : chosen->parameters) {
        if (keyword == "sslmode") mode = value;
      }
      EXPECT_EQ(mode, c.sslmode) << c.line;
    }
  }
}

TEST(AccountDatabase, AChangedLineIsFollowedAtTheNextRun) {
  const TemporaryFolder folder;
  test::FakeLog log;
  AccountDatabase database(
      {.accountFile = folder / "account", .embedded = folder / "sync.sqlite"},
      [] { return std::vector<RecordPtr>(); }, {}, log);
  EXPECT_EQ(statusOf(database), Status::kAvailable);
  ASSERT_FALSE(database.modifyRecords({clipRecord("here", "t")}, {}));
  std::ofstream(folder / "account") << "none";
  EXPECT_EQ(statusOf(database), Status::kNoAccount);
  fs::remove(folder / "account");
  EXPECT_EQ(contentsOf(database).size(), 1u);
}

}  // namespace
}  // namespace brimlo
