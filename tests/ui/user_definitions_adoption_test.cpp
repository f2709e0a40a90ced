// "New user definitions file" and the adoption question, against the
// substitute host and views, with the scripted user answering (under Wine the
// system's task dialogs, read back and pressed). Every case also checks what
// must stay as it was: the host's other documents, the watch, the settings.
#include "definitions/definitions_loader.h"
#include "definitions/definitions_table.h"
#include "host/filesystem_path.h"
#include "host/adoption_watch.h"
#include "host/editor_messages.h"
#include "host/host_context.h"
#include "host/host_messages.h"
#include "host/scintilla_failure.h"
#include "platform/sim/editing_views.h"
#include "settings/settings.h"
#include "support/definitions_fixture.h"
#include "support/scripted_user_scope.h"
#include "support/view_windows.h"
#include "ui/task_dialog_buttons.h"
#include "ui/user_definitions_adoption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using A = TaskDialogAnswer;

const std::string defaultText = R"({"ss": "\u00DF"})";
const std::string modelText = "// Your definitions \xC3\xA9\n{\n    // \"a'\": \"\xC3\xA1\"\n}\n";
constexpr BufferId earlierWatch = 0x99990;

// The warning that follows Yes, if any.
enum class Warning { none, invalidJson, cannotOpen };

class Adoption : public DefinitionsFixture {
protected:
    Adoption()
    {
        resetAdoptionWatch();
        writeDefaultFile(defaultText);
        userDocument = hostDouble.currentBufferId();
        hostDouble.buffer(userDocument)->text = "the user's own text";
    }
    ~Adoption() override { resetAdoptionWatch(); }

    void writeModel(std::string_view bytes) { folder.write(u"plugins\\Glyphon\\userdefinitions-model.jsonc", bytes); }

    // Save As of a buffer into the test folder; the path as the plug-in holds it.
    std::u16string saveAs(BufferId buffer, std::u16string_view name)
    {
        const std::u16string path = folder.hostPath(name);
        EXPECT_TRUE(hostDouble.saveAs(buffer, path));
        return path;
    }

    std::vector<std::uint32_t> hostMessages() const
    {
        std::vector<std::uint32_t> messages;
        for (const HostDouble::Message& m : hostDouble.received) {
            messages.push_back(m.message);
        }
        return messages;
    }
    std::vector<std::uint32_t> directMessages() const
    {
        std::vector<std::uint32_t> messages;
        for (const EditingViews::DirectCall& call : views.calls) {
            messages.push_back(call.message);
        }
        return messages;
    }

    // The new buffer B: the one the host made, not the user's.
    BufferId newBuffer() const
    {
        const BufferId current = hostDouble.currentBufferId();
        EXPECT_NE(current, userDocument);
        return current;
    }

    void expectUserDocumentUntouched() const
    {
        ASSERT_NE(hostDouble.buffer(userDocument), nullptr);
        EXPECT_EQ(hostDouble.buffer(userDocument)->text, "the user's own text");
        EXPECT_EQ(hostDouble.buffer(userDocument)->encoding, uniCookie);
        EXPECT_EQ(hostDouble.buffer(userDocument)->languageType, 0);
    }

    void expectNoSurprises() const
    {
        EXPECT_TRUE(scriptedUser.surprises.empty()) << scriptedUser.surprises.front();
    }

    void expectQuestion(const TaskDialogRequest& shown, const std::u16string& path) const
    {
        EXPECT_EQ(shown.owner, host.mainWindow);
        EXPECT_TRUE(shown.title == u"Glyphon");
        EXPECT_TRUE(shown.mainInstruction == u"Load this file as your user definitions file?");
        EXPECT_TRUE(shown.content == u"Do you want to load \"" + path + u"\" as your user definitions file now?");
        EXPECT_EQ(taskDialogButtonAnswers(shown.commonButtons), (std::vector<A>{A::yes, A::no}));
        EXPECT_EQ(shown.icon, TaskDialogIcon::none);
    }

    void expectWarning(const TaskDialogRequest& shown, const std::u16string& path,
                       Warning warning = Warning::invalidJson) const
    {
        EXPECT_EQ(shown.owner, host.mainWindow);
        EXPECT_TRUE(shown.title == u"Glyphon");
        if (warning == Warning::cannotOpen) {
            EXPECT_TRUE(shown.mainInstruction == u"Cannot open file");
            EXPECT_TRUE(shown.content == u"\"" + path + u"\" cannot be opened.");
        } else {
            EXPECT_TRUE(shown.mainInstruction == u"Invalid JSON file");
            EXPECT_TRUE(shown.content == u"\"" + path + u"\" is not a valid JSON file.");
        }
        EXPECT_EQ(taskDialogButtonAnswers(shown.commonButtons), std::vector<A>{A::ok});
        EXPECT_EQ(shown.icon, TaskDialogIcon::warning);
    }

    EditingViews views{hostDouble};
    ViewWindows viewWindows{views};
    ScriptedUserScope user;
    BufferId userDocument = 0;
};

// ---- "New user definitions file" -------------------------------------------

TEST_F(Adoption, ANewDocumentHoldsTheModelAsJson5InUtf8WithByteOrderMarkAndIsWatched)
{
    writeModel(modelText);
    pendingBufferId = earlierWatch;
    offerOnClose = true;

    newUserDefinitionsFile();

    const BufferId made = newBuffer();
    const HostDouble::Buffer& document = *hostDouble.buffer(made);
    EXPECT_EQ(document.text, modelText);
    EXPECT_TRUE(document.untitled);
    EXPECT_EQ(document.encoding, 1);
    EXPECT_EQ(document.languageType, 86);
    EXPECT_EQ(pendingBufferId, made);
    EXPECT_FALSE(offerOnClose);
    expectUserDocumentUntouched();

    EXPECT_EQ(hostMessages(), (std::vector<std::uint32_t>{NPPM_GETPLUGINHOMEPATH, NPPM_GETPLUGINHOMEPATH,
                                                          NPPM_MENUCOMMAND, NPPM_GETCURRENTBUFFERID,
                                                          NPPM_SETBUFFERENCODING, NPPM_SETBUFFERLANGTYPE,
                                                          NPPM_GETCURRENTSCINTILLA}));
    EXPECT_EQ(hostDouble.received[2].lParam, 41001);
    EXPECT_EQ(hostDouble.received[4].wParam, made);
    EXPECT_EQ(hostDouble.received[4].lParam, 1);
    EXPECT_EQ(hostDouble.received[5].wParam, made);
    EXPECT_EQ(hostDouble.received[5].lParam, 86);
    EXPECT_EQ(hostDouble.menuCommands, std::vector<int>{41001});

    EXPECT_EQ(directMessages(), (std::vector<std::uint32_t>{SCI_SETSTATUS, SCI_SETTARGETRANGE, SCI_REPLACETARGET}));
    EXPECT_EQ(views.calls[1].wParam, 0u);
    EXPECT_EQ(views.calls[1].lParam, 0);
    EXPECT_EQ(views.calls[2].wParam, modelText.size());

    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
    EXPECT_TRUE(configuration.is_null()); // no setting touched
}

struct ModelCase {
    const char* name;
    std::optional<std::string> model; // nothing: no model file
    std::string inserted;
};

TEST_F(Adoption, TheModelIsInsertedUpToItsFirstZeroByteWithThePlatformsLineEnds)
{
#ifdef _WIN32
    const std::string crlfRead = "{\n}\n";
#else
    const std::string crlfRead = "{\r\n}\r\n";
#endif
    const ModelCase cases[] = {
        {"missing", std::nullopt, ""},
        {"empty", "", ""},
        {"zero byte", std::string("{}\0// hidden\n", 13), "{}"},
        {"CR LF", "{\r\n}\r\n", crlfRead},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(toFilesystemPath(folder.hostPath(u"plugins\\Glyphon\\userdefinitions-model.jsonc")));
        if (c.model) {
            writeModel(*c.model);
        }
        views.calls.clear();

        newUserDefinitionsFile();

        const BufferId made = newBuffer();
        EXPECT_EQ(hostDouble.buffer(made)->text, c.inserted);
        EXPECT_EQ(hostDouble.buffer(made)->encoding, 1);
        EXPECT_EQ(hostDouble.buffer(made)->languageType, 86);
        EXPECT_EQ(pendingBufferId, made);
        ASSERT_EQ(views.calls.size(), 3u);
        EXPECT_EQ(views.calls[2].wParam, c.inserted.size());
        hostDouble.activate(userDocument, HostDouble::mainView);
    }
    expectUserDocumentUntouched();
    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
}

TEST_F(Adoption, TheNewDocumentOpensInTheCurrentViewAndTakesTheTextThere)
{
    writeModel(modelText);
    const BufferId secondViewDocument = hostDouble.openFile(folder.hostPath(u"other.txt"), HostDouble::secondView);
    hostDouble.buffer(secondViewDocument)->text = "second view text";

    newUserDefinitionsFile();

    const BufferId made = hostDouble.currentBufferId();
    EXPECT_EQ(hostDouble.currentView(), HostDouble::secondView);
    EXPECT_EQ(hostDouble.viewBuffers(HostDouble::secondView).back(), made);
    EXPECT_EQ(hostDouble.buffer(made)->text, modelText);
    EXPECT_EQ(views.calls.back().view, HostDouble::secondView);
    EXPECT_EQ(hostDouble.buffer(secondViewDocument)->text, "second view text");
    expectUserDocumentUntouched();
}

TEST_F(Adoption, AHostThatRefusesTheEncodingLeavesAnEmptyDocumentAndTheWatchAsItWas)
{
    writeModel(modelText);
    hostDouble.refuseEncoding = true;
    pendingBufferId = earlierWatch;
    offerOnClose = true;

    newUserDefinitionsFile();

    const BufferId made = newBuffer();
    EXPECT_EQ(hostDouble.buffer(made)->text, "");
    EXPECT_EQ(hostDouble.buffer(made)->languageType, 0);
    EXPECT_EQ(hostDouble.countOf(NPPM_SETBUFFERLANGTYPE), 0u);
    EXPECT_EQ(hostDouble.countOf(NPPM_GETCURRENTSCINTILLA), 0u);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(pendingBufferId, earlierWatch);
    EXPECT_TRUE(offerOnClose);
    expectUserDocumentUntouched();
}

TEST_F(Adoption, AHostThatAnswersNothingGetsNoTextAndNothingIsWatched)
{
    writeModel(modelText);
    hostDouble.answerZero = true;

    newUserDefinitionsFile();

    EXPECT_EQ(hostDouble.currentBufferId(), userDocument);
    EXPECT_EQ(hostDouble.viewBuffers(HostDouble::mainView).size(), 1u);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(pendingBufferId, 0u);
    expectUserDocumentUntouched();
    EXPECT_TRUE(configuration.is_null());
}

struct StatusCase {
    const char* name;
    int status;
    std::size_t fromCall; // 1: the status clearing, 2: the target, 3: the text
    std::optional<int> failure;
    std::vector<std::uint32_t> calls;
};

TEST_F(Adoption, AnErrorStatusWhileFillingEndsTheCommandUnwatchedAndWarningsDoNot)
{
    writeModel(modelText);
    const std::vector<std::uint32_t> all = {SCI_SETSTATUS, SCI_SETTARGETRANGE, SCI_REPLACETARGET};
    const StatusCase cases[] = {
        {"error at the clearing", SC_STATUS_BADALLOC, 1, SC_STATUS_BADALLOC, {SCI_SETSTATUS}},
        {"error at the target", SC_STATUS_FAILURE, 2, SC_STATUS_FAILURE, {SCI_SETSTATUS, SCI_SETTARGETRANGE}},
        {"error at the text", 999, 3, 999, all},
        {"warning throughout", 1000, 1, std::nullopt, all},
        {"warning at the text", 1001, 3, std::nullopt, all},
        {"negative status", -1, 1, std::nullopt, all},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        pendingBufferId = earlierWatch;
        offerOnClose = true;
        views.calls.clear();
        views.forceStatus(c.status, c.fromCall);

        std::optional<int> failure;
        try {
            newUserDefinitionsFile();
        } catch (const Scintilla::Failure& thrown) {
            failure = thrown.status();
        }

        const BufferId made = newBuffer();
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(directMessages(), c.calls);
        EXPECT_EQ(host.sci.lastStatus, c.status);
        EXPECT_EQ(hostDouble.buffer(made)->encoding, 1);
        EXPECT_EQ(hostDouble.buffer(made)->languageType, 86);
        if (c.failure) {
            EXPECT_EQ(hostDouble.buffer(made)->text, "");
            EXPECT_EQ(pendingBufferId, earlierWatch);
            EXPECT_TRUE(offerOnClose);
        } else {
            EXPECT_EQ(hostDouble.buffer(made)->text, modelText);
            EXPECT_EQ(pendingBufferId, made);
            EXPECT_FALSE(offerOnClose);
        }
        views.clearForcedStatus();
        hostDouble.activate(userDocument, HostDouble::mainView);
    }
    expectUserDocumentUntouched();
}

TEST_F(Adoption, WithoutADirectFunctionTheNewDocumentStaysEmptyAndUnwatched)
{
    writeModel(modelText);
    host.directStatusFunction = nullptr;
    try {
        newUserDefinitionsFile();
        FAIL() << "no failure";
    } catch (const Scintilla::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Scintilla error; status code 1");
    }
    EXPECT_EQ(hostDouble.buffer(newBuffer())->text, "");
    EXPECT_EQ(pendingBufferId, 0u);
    expectUserDocumentUntouched();
}

// ---- Saving and the question -------------------------------------------------

TEST_F(Adoption, SavingTheNewDocumentAsksAtEachSaveAndYesAdoptsAValidFile)
{
    writeModel(R"({"a'": "\u00E1"})");
    newUserDefinitionsFile();
    const BufferId made = newBuffer();
    const std::u16string path = saveAs(made, u"mine \u00E9\xD83D\xDE00.jsonc");
    scriptedUser.taskDialogs.answer(A::yes);

    onBufferSaved(made);

    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    expectQuestion(scriptedUser.taskDialogs.shown[0], path);
    EXPECT_EQ(userDefinitionsFile.get(), path);
    EXPECT_TRUE(userDefinitionsEnabled.get());
    EXPECT_TRUE(userDefinitionsChecked());
    EXPECT_EQ(definitions, json::parse(R"({"ss": "\u00DF", "a'": "\u00E1"})"));
    EXPECT_EQ(pendingBufferId, made);

    // The next save asks again; No changes nothing.
    const json before = configuration;
    scriptedUser.taskDialogs.answer(A::no);
    onBufferSaved(made);
    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 2u);
    EXPECT_EQ(configuration, before);
    EXPECT_EQ(pendingBufferId, made);
    expectNoSurprises();
}

TEST_F(Adoption, ASecondNewDocumentTakesTheWatchFromTheFirst)
{
    writeModel("{}");
    newUserDefinitionsFile();
    const BufferId older = newBuffer();
    newUserDefinitionsFile();
    const BufferId newer = hostDouble.currentBufferId();
    ASSERT_NE(newer, older);
    EXPECT_EQ(pendingBufferId, newer);

    saveAs(older, u"older.jsonc");
    hostDouble.received.clear();
    onBufferSaved(older);
    EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
    EXPECT_TRUE(hostDouble.received.empty());
}

enum class Saved { anotherBuffer, noPathFromTheHost, bufferUnknownToTheHost, bufferZeroNothingWatched, hostAnswersNothing };

TEST_F(Adoption, ASaveIsAskedAboutOnlyForTheWatchedBufferWithAPath)
{
    for (const Saved c : {Saved::anotherBuffer, Saved::noPathFromTheHost, Saved::bufferUnknownToTheHost,
                          Saved::bufferZeroNothingWatched, Saved::hostAnswersNothing}) {
        SCOPED_TRACE(static_cast<int>(c));
        hostDouble.answerZero = false;
        hostDouble.received.clear();
        const BufferId made = hostDouble.newDocument();
        pendingBufferId = made;
        BufferId saved = made;
        switch (c) {
        case Saved::anotherBuffer:
            saved = userDocument;
            break;
        case Saved::noPathFromTheHost:
            hostDouble.buffer(made)->path.clear();
            break;
        case Saved::bufferUnknownToTheHost: // the host answers -1 for its path
            pendingBufferId = saved = 0x77770;
            break;
        case Saved::bufferZeroNothingWatched:
            pendingBufferId = saved = 0;
            break;
        case Saved::hostAnswersNothing:
            hostDouble.answerZero = true;
            break;
        }

        onBufferSaved(saved);

        EXPECT_TRUE(scriptedUser.taskDialogs.shown.empty());
        const bool asksPath = c != Saved::anotherBuffer && c != Saved::bufferZeroNothingWatched;
        EXPECT_EQ(hostDouble.countOf(NPPM_GETFULLPATHFROMBUFFERID), asksPath ? 1u : 0u);
    }
    EXPECT_TRUE(configuration.is_null());
}

// ---- The question and what Yes does -----------------------------------------------

enum class File { valid, invalid, array, missing, vanishes, folder };

struct OfferCase {
    const char* name;
    File file;
    A reply;
    Warning warned;
    bool adopted;      // the setting names the file
    bool enabledAfter; // user definitions on after the reload
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class Offering : public Adoption, public testing::WithParamInterface<OfferCase> {};

TEST_P(Offering, AdoptsWhatTheAnswerAndTheFileAllow)
{
    const OfferCase& c = GetParam();
    // An earlier user definitions file in force.
    const std::u16string earlier = writeUserFile(R"({"e'": "\u00E9"})", u"earlier.jsonc");
    useUserFile(earlier);
    loadDefinitions();
    const json definitionsBefore = definitions;
    const json configurationBefore = configuration;

    const std::u16string path = folder.hostPath(u"offered \u00C5.jsonc");
    const auto file = toFilesystemPath(path);
    switch (c.file) {
    case File::valid:
    case File::vanishes:
        writeUserFile(R"({"a'": "\u00E1"} // mine)", u"offered \u00C5.jsonc");
        break;
    case File::invalid:
        writeUserFile("{\"a'\": \"\\u00E1\"", u"offered \u00C5.jsonc");
        break;
    case File::array:
        writeUserFile(R"(["a'"])", u"offered \u00C5.jsonc");
        break;
    case File::missing:
        break;
    case File::folder:
        folder.makeFolder(u"offered \u00C5.jsonc");
        break;
    }
    offerOnClose = true;
    pendingBufferId = earlierWatch;
    const File kind = c.file;
    scriptedUser.taskDialogs.answerWith([&, kind](const TaskDialogRequest&) {
        if (kind == File::vanishes) {
            std::filesystem::remove(file); // gone before the plug-in reads it
        }
        return c.reply;
    });
    scriptedUser.taskDialogs.answer(A::ok);

    offerAdoption(path);

    EXPECT_FALSE(offerOnClose);
    EXPECT_EQ(pendingBufferId, earlierWatch);
    ASSERT_EQ(scriptedUser.taskDialogs.shown.size(), c.warned != Warning::none ? 2u : 1u);
    expectQuestion(scriptedUser.taskDialogs.shown[0], path);
    if (c.warned != Warning::none) {
        expectWarning(scriptedUser.taskDialogs.shown[1], path, c.warned);
    }
    if (c.adopted) {
        EXPECT_EQ(userDefinitionsFile.get(), path);
        EXPECT_EQ(userDefinitionsEnabled.get(), c.enabledAfter);
        EXPECT_EQ(userDefinitionsChecked(), c.enabledAfter);
        EXPECT_EQ(definitions, json::parse(c.enabledAfter ? R"({"ss": "\u00DF", "a'": "\u00E1"})" : defaultText));
    } else {
        EXPECT_EQ(configuration, configurationBefore);
        EXPECT_EQ(definitions, definitionsBefore);
    }
    EXPECT_EQ(hostDouble.buffer(userDocument)->text, "the user's own text");
    EXPECT_TRUE(views.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, Offering, testing::Values(
    OfferCase{"ValidFileYes", File::valid, A::yes, Warning::none, true, true},
    OfferCase{"ValidFileNo", File::valid, A::no, Warning::none, false, false},
    OfferCase{"InvalidFileYesWarns", File::invalid, A::yes, Warning::invalidJson, false, false},
    OfferCase{"InvalidFileNoAsksNothingMore", File::invalid, A::no, Warning::none, false, false},
    OfferCase{"JsonThatIsNoObjectIsAdoptedAndSwitchedOff", File::array, A::yes, Warning::none, true, false},
    // A file that cannot be read is refused with a word, the settings as they were.
    OfferCase{"MissingFileYesWarnsAndAdoptsNothing", File::missing, A::yes, Warning::cannotOpen, false, false},
    OfferCase{"FileGoneBeforeTheReadWarnsAndAdoptsNothing", File::vanishes, A::yes, Warning::cannotOpen, false, false},
    OfferCase{"FolderWarnsAndAdoptsNothing", File::folder, A::yes, Warning::cannotOpen, false, false},
    OfferCase{"MissingFileNoAsksNothingMore", File::missing, A::no, Warning::none, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Adoption, TheShippedModelMakesAFileThatIsAdopted)
{
    std::ifstream shipped(std::filesystem::path(GLYPHON_SOURCE_DIR) / "dist" / "Glyphon" / "userdefinitions-model.jsonc",
                          std::ios::binary);
    ASSERT_TRUE(shipped.is_open());
    std::ostringstream bytes;
    bytes << shipped.rdbuf();
    writeModel(bytes.str());

    newUserDefinitionsFile();
    const BufferId made = newBuffer();
    EXPECT_FALSE(hostDouble.buffer(made)->text.empty());
    EXPECT_EQ(hostDouble.buffer(made)->text.find('\r'), std::string::npos);
    const std::u16string path = saveAs(made, u"userdefinitions.jsonc");
    scriptedUser.taskDialogs.answer(A::yes);
    onBufferSaved(made);

    EXPECT_EQ(scriptedUser.taskDialogs.shown.size(), 1u);
    EXPECT_EQ(userDefinitionsFile.get(), path);
    EXPECT_TRUE(userDefinitionsEnabled.get());
    expectNoSurprises();
}

} // namespace
