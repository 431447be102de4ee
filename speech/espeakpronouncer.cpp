#include "espeakpronouncer.h"

#include "espeakphonemes.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <string>
#include <vector>

namespace speech {
namespace {

// The version of the kept form of espeak-ng's phonemes (espeakphonemes.cpp): a change to
// it changes the signature, so that pronunciations kept before are made again.
constexpr int kFormVersion = 1;

// espeak-ng's ASCII phoneme names, with the separator in bits 8 to 23: a space between
// names.
constexpr int kPhonemeMode = ' ' << 8;

constexpr const char* kUnavailable = "espeak-ng unavailable";

// The one engine of the process, and what its start found.
struct Engine
{
    std::mutex mutex;
    bool tried = false;
    bool ready = false;
    std::string signature = kUnavailable;
};

Engine& engine()
{
    static Engine theEngine;
    return theEngine;
}

// A hash of the data files that make the Dutch voice's phonemes: a package that changes
// the rules or the dictionary without a new version number changes the signature too.
std::string dataHash(const QString& dataFolder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* name : {"phontab", "nl_dict"}) {
        QFile file(dataFolder + u'/' + QLatin1StringView(name));
        hash.addData(QByteArray(name));
        hash.addData(QByteArrayView("", 1));
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
    }
    return hash.result().first(8).toHex().toStdString();
}

// Starts the engine at the first call: no audio (synchronous output that nobody asks
// for), the Dutch voice. The caller holds the engine's mutex.
bool start(Engine& e)
{
    if (e.tried)
        return e.ready;
    e.tried = true;
    // Without its data espeak-ng says why on standard error and gives no sample rate.
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0)
        return false;
    if (espeak_SetVoiceByName("nl") != EE_OK)
        return false;
    const char* dataFolder = nullptr;
    const char* version = espeak_Info(&dataFolder);
    e.signature = std::string("espeak-ng ") + (version != nullptr ? version : "?") + " nl, data " +
                  dataHash(QString::fromLocal8Bit(dataFolder)) + ", form " +
                  std::to_string(kFormVersion);
    e.ready = true;
    return true;
}

} // namespace

bool EspeakPronouncer::available() const
{
    Engine& e = engine();
    const std::lock_guard lock(e.mutex);
    return start(e);
}

std::string EspeakPronouncer::signature() const
{
    Engine& e = engine();
    const std::lock_guard lock(e.mutex);
    start(e);
    return e.signature;
}

std::string EspeakPronouncer::pronounce(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::vector<std::string> clauses;
    {
        Engine& e = engine();
        const std::lock_guard lock(e.mutex);
        if (!start(e))
            return {};
        // A clause a call: espeak-ng moves the position past it, to null at the end.
        const void* position = utf8.constData();
        while (position != nullptr) {
            const void* before = position;
            const char* phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, kPhonemeMode);
            if (phonemes != nullptr)
                clauses.emplace_back(phonemes);
            if (position == before)
                break;
        }
    }

    std::string kept;
    for (const std::string& clause : clauses) {
        const std::string part = espeak::keptForm(clause);
        if (part.empty())
            continue;
        if (!kept.empty())
            kept += ' ';
        kept += part;
    }
    return kept;
}

} // namespace speech
