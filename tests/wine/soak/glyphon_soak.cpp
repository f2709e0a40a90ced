// The soak: the real Glyphon.dll in the test host, typed with real keys as a
// person types them, thousands of sequences with plain text between them;
// what the view received is held to what each sequence must give.
//
//   glyphon_soak.exe [--sequences N] [--seed S] [--glyphon-key insert|caps-lock]
//                    [--bursts N [--queued-by send-input|busy-thread]]
//
// Paced (the default): each key event is one SendInput, and the host's
// message loop has handled it (and whatever the plug-in typed for it) before
// the next one; every chunk (plain text, the Glyphon key, a sequence) must
// arrive exactly. With --bursts, N bursts of five chunks each: all the keys of
// a burst wait in the queue before the host's thread takes the first, queued
// by one SendInput (send-input, the default) or by a second thread, one
// SendInput a key, while the host's thread sleeps (busy-thread), as when the
// editor is busy for a moment. Every burst must arrive exactly. Either way
// Caps Lock must be as it was; the exit status is 1 when anything was not.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "definitions/definitions_reader.h"
#include "host/menu_table.h"
#include "keyboard_typing.h"
#include "platform/win32/wide_text.h"
#include "settings/configuration_file.h"
#include "soak_sequences.h"
#include "test_host.h"

namespace {

enum class Queueing { paced, oneSendInput, busyThread };

struct Options {
    int sequences = 500;
    int bursts = 0;
    unsigned seed = 1;
    bool capsLock = false;
    Queueing queueing = Queueing::paced;
};

const char* describe(Queueing queueing)
{
    switch (queueing) {
    case Queueing::paced: return "one key at a time";
    case Queueing::oneSendInput: return "in bursts queued by one SendInput";
    case Queueing::busyThread: return "in bursts queued while the host's thread sleeps";
    }
    return "";
}

bool parse(int argc, wchar_t** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == L"--sequences" && hasValue) {
            options.sequences = _wtoi(argv[++i]);
        } else if (argument == L"--seed" && hasValue) {
            options.seed = static_cast<unsigned>(_wtoi(argv[++i]));
        } else if (argument == L"--glyphon-key" && hasValue) {
            const std::wstring key = argv[++i];
            if (key != L"insert" && key != L"caps-lock") return false;
            options.capsLock = key == L"caps-lock";
        } else if (argument == L"--bursts" && hasValue) {
            options.bursts = _wtoi(argv[++i]);
            if (options.queueing == Queueing::paced) options.queueing = Queueing::oneSendInput;
        } else if (argument == L"--queued-by" && hasValue) {
            const std::wstring how = argv[++i];
            if (how != L"send-input" && how != L"busy-thread") return false;
            options.queueing = how == L"busy-thread" ? Queueing::busyThread : Queueing::oneSendInput;
        } else {
            return false;
        }
    }
    if (options.queueing != Queueing::paced && options.bursts <= 0) return false;
    if (options.queueing != Queueing::paced) options.sequences = 5 * options.bursts;
    return options.sequences > 0;
}

std::u16string normalizeNfcText(const std::u16string& text)
{
    const std::wstring units = wide(text);
    const int estimate = NormalizeString(NormalizationC, units.c_str(), static_cast<int>(units.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(estimate > 0 ? estimate : 0), L'\0');
    const int actual = NormalizeString(NormalizationC, units.c_str(), static_cast<int>(units.size()), result.data(),
                                       estimate);
    result.resize(static_cast<std::size_t>(actual > 0 ? actual : 0));
    return portable(result);
}

// Takes messages until the thread's queue stays empty for a few rounds: under
// Wine a SendInput, also the plug-in's own from inside its hook, is queued
// before the call returns, so an empty queue means the key has been handled.
void pumpUntilIdle()
{
    for (int idleRounds = 0; idleRounds < 3;) {
        MSG message;
        bool took = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            took = true;
        }
        if (took) {
            idleRounds = 0;
        } else {
            ++idleRounds;
            Sleep(1);
        }
    }
}

struct KeyEvent {
    WORD virtualKey;
    bool release;
};

INPUT inputFor(const KeyEvent& event) { return keyInput(event.virtualKey, event.release); }

void addTap(std::vector<KeyEvent>& events, const SoakKey& key)
{
    if (key.shift) events.push_back({VK_SHIFT, false});
    events.push_back({key.virtualKey, false});
    events.push_back({key.virtualKey, true});
    if (key.shift) events.push_back({VK_SHIFT, true});
}

// Plain text typed outside any sequence: it reaches the view as typed.
std::string plainText(std::mt19937& random)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789 ";
    std::string text;
    const int length = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < length; ++i) text += letters[random() % (sizeof letters - 1)];
    return text;
}

bool isSubsequence(const std::wstring& shorter, const std::wstring& longer)
{
    std::size_t at = 0;
    for (const wchar_t unit : longer) {
        if (at < shorter.size() && shorter[at] == unit) ++at;
    }
    return at == shorter.size();
}

// What went wrong with a chunk that did not arrive exactly.
std::string faultOf(const std::wstring& expected, const std::wstring& received)
{
    if (received.size() < expected.size() && isSubsequence(received, expected)) return "lost";
    if (received.size() > expected.size() && isSubsequence(expected, received)) return "doubled";
    std::wstring a = expected, b = received;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b ? "out of order" : "different";
}

std::string hexUnits(const std::wstring& text)
{
    std::string out;
    char unit[8];
    for (const wchar_t character : text) {
        std::snprintf(unit, sizeof unit, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(character));
        out += unit;
    }
    return out;
}

nlohmann::json shippedDefinitions()
{
    std::ifstream file(programFolder() / L"shipped" / L"glyphon-default.jsonc", std::ios::binary);
    return parseDefinitions(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

void writeConfiguration(const TestHost& testHost, bool capsLock)
{
    nlohmann::json settings = {{"*ConfigurationFor*", "Glyphon"}, {"*ConfigurationVersion*", 1},
                               {"*ConfigurationCompatibleVersion*", 1}, {"GlyphonEnabled", true},
                               {"GlyphonKey", capsLock ? 0x14 : 0x82D}};
    std::ofstream(testHost.configurationFile(), std::ios::binary) << configurationText(settings);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: glyphon_soak.exe [--sequences N] [--seed S] [--glyphon-key insert|caps-lock] "
                             "[--bursts N [--queued-by send-input|busy-thread]]\n");
        return 2;
    }
    const nlohmann::json definitions = shippedDefinitions();
    if (!definitions.is_object()) {
        std::fprintf(stderr, "glyphon_soak: cannot read the shipped definitions\n");
        return 2;
    }
    const SoakSequences sequences(definitions, normalizeNfcText);

    TestHost testHost;
    testHost.installGlyphon();
    writeConfiguration(testHost, options.capsLock);
    if (!testHost.loadPlugin()) {
        std::fprintf(stderr, "glyphon_soak: the host refused Glyphon.dll\n");
        return 2;
    }
    testHost.ready();
    if (!testHost.menuItemChecked(menuEnabledItem) || !testHost.focusView(0)) {
        std::fprintf(stderr, "glyphon_soak: the Glyphon key is not on, or the view has no focus\n");
        return 2;
    }
    const WORD glyphonKey = options.capsLock ? VK_CAPITAL : VK_INSERT;
    const bool capsLockBefore = (GetKeyState(VK_CAPITAL) & 1) != 0;

    std::mt19937 random(options.seed);
    std::map<std::string, int> typedByKind, faults;
    std::vector<std::string> firstFaults;
    int exact = 0;
    ViewWindow& view = testHost.view(0);
    // Paced, every chunk (plain text, then a sequence) is typed and checked
    // alone; in bursts five chunks wait in the queue together, so keys after
    // a sequence are queued before the plug-in types the text for it.
    const bool bursts = options.queueing != Queueing::paced;
    const int chunksPerBurst = bursts ? 5 : 1;
    int checked = 0;
    for (int n = 0; n < options.sequences; n += chunksPerBurst) {
        std::vector<KeyEvent> events;
        std::wstring expected;
        std::string described;
        for (int chunk = 0; chunk < chunksPerBurst && n + chunk < options.sequences; ++chunk) {
            const SoakSequence sequence = sequences.draw(random);
            const std::string plain = plainText(random);
            for (const char character : plain) {
                const SHORT key = VkKeyScanW(static_cast<wchar_t>(character));
                addTap(events, {static_cast<std::uint16_t>(key & 0xFF), (key & 0x100) != 0});
            }
            addTap(events, {glyphonKey, false});
            for (const SoakKey& key : sequence.keys) addTap(events, key);
            expected += std::wstring(plain.begin(), plain.end()) + wide(sequence.expected);
            described += (described.empty() ? "" : ", ") + sequence.kind + " \"" + sequence.name + "\" after \"" +
                         plain + "\"";
            ++typedByKind[sequence.kind];
        }

        view.setText("");
        view.clearRecords();
        if (bursts) {
            std::vector<INPUT> inputs;
            for (const KeyEvent& event : events) inputs.push_back(inputFor(event));
            if (options.queueing == Queueing::oneSendInput) {
                SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            } else {
                // The host's thread is busy (here: blocked in join) while the keys arrive one by one.
                std::thread typist([&inputs] {
                    for (INPUT& input : inputs) SendInput(1, &input, sizeof input);
                });
                typist.join();
            }
            pumpUntilIdle();
        } else {
            for (const KeyEvent& event : events) {
                INPUT input = inputFor(event);
                SendInput(1, &input, sizeof input);
                pumpUntilIdle();
            }
        }
        // Should the text come late, it is waited for, not counted lost.
        for (DWORD start = GetTickCount(); view.wideText().size() < expected.size() && GetTickCount() - start < 1000;) {
            pumpUntilIdle();
        }
        const std::wstring received = view.wideText();
        ++checked;
        if (received == expected) {
            ++exact;
            continue;
        }
        const std::string fault = faultOf(expected, received);
        ++faults[fault];
        if (firstFaults.size() < 10) {
            firstFaults.push_back("  #" + std::to_string(n) + " " + described + ": " + fault + "; expected " +
                                  hexUnits(expected) + ", received " + hexUnits(received));
        }
    }
    const bool capsLockAfter = (GetKeyState(VK_CAPITAL) & 1) != 0;
    const bool capsLockLeftDown = GetAsyncKeyState(VK_CAPITAL) < 0;
    testHost.shutDown();
    if (capsLockLeftDown) {
        INPUT input = inputFor({VK_CAPITAL, true});
        SendInput(1, &input, sizeof input);
        pumpUntilIdle();
    }
    if (capsLockAfter != capsLockBefore) {
        // The lock is the desktop's: put it back for the programs that type after this one.
        for (const bool release : {false, true}) {
            INPUT input = inputFor({VK_CAPITAL, release});
            SendInput(1, &input, sizeof input);
        }
        pumpUntilIdle();
    }

    std::printf("glyphon soak: %d sequences, %s, Glyphon key %s, seed %u; %zu definitions of the shipped file typeable\n",
                options.sequences, describe(options.queueing), options.capsLock ? "Caps Lock" : "Insert", options.seed,
                sequences.definitionCount());
    for (const auto& [kind, count] : typedByKind) std::printf("  %-17s %d\n", kind.c_str(), count);
    std::printf("%s exactly as expected: %d of %d\n", bursts ? "bursts of five sequences" : "sequences", exact,
                checked);
    for (const auto& [fault, count] : faults) std::printf("  %-13s %d\n", fault.c_str(), count);
    for (const std::string& line : firstFaults) std::printf("%s\n", line.c_str());
    std::printf("Caps Lock %s%s\n", capsLockAfter == capsLockBefore ? "as it was" : "CHANGED",
                capsLockLeftDown ? ", and LEFT DOWN" : "");
    const bool sound = exact == checked && capsLockAfter == capsLockBefore && !capsLockLeftDown;
    return sound ? 0 : 1;
}
