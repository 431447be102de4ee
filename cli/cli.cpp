#include "cli.h"

#include "answers.h"
#include "inputlines.h"
#include "jsonanswers.h"
#include "lexicon/addition.h"
#include "lexicon/check.h"
#include "lexicon/codepage.h"
#include "lexicon/error.h"
#include "lexicon/files.h"
#include "lexicon/loading.h"
#include "present/info.h"
#include "search/cacheuse.h"
#include "search/ordercache.h"
#include "search/soundcache.h"
#include "spellingdictionary.h"
#include "textcheckanswers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <future>
#include <optional>
#include <system_error>

using namespace Qt::StringLiterals;

namespace cli {
namespace {

const QString kUsageText =
    u"Gebruik:\n"
    "  tolvenaar-cli [--map MAP] woord   nederlands|brammels TEKST\n"
    "  tolvenaar-cli [--map MAP] spelling nederlands|brammels TEKST\n"
    "  tolvenaar-cli [--map MAP] rijm    nederlands|brammels exact|klank|vol|klinker EINDE\n"
    "                [--lettergrepen N] [--zonder-plaatsnamen]\n"
    "  tolvenaar-cli [--map MAP] rijmop  nederlands|brammels WOORD\n"
    "                [exact|klank|vol|klinker] [--lettergrepen N] [--zonder-plaatsnamen]\n"
    "  tolvenaar-cli [--map MAP] vertaal nederlands|brammels WOORD [--kaal]\n"
    "  tolvenaar-cli [--map MAP] lettergrepen nederlands|brammels TEKST\n"
    "  tolvenaar-cli [--map MAP] nakijken nederlands|brammels [BESTAND|-]\n"
    "  tolvenaar-cli [--map MAP] voegtoe NEDERLANDS BRAMMELS [--betekenis TEKST]\n"
    "  tolvenaar-cli [--map MAP] info\n"
    "  tolvenaar-cli [--map MAP] controleer\n"
    "  tolvenaar-cli [--map MAP] hunspell DOELMAP\n"
    "  tolvenaar-cli --help | -h | --version\n"
    "  (--json voor of na de opdracht: bij woord, spelling, rijm, rijmop, vertaal,\n"
    "  lettergrepen, nakijken, info)\n"_s;

const QString kHelpText =
    u"tolvenaar-cli: de woordenlijst Nederlands-Brammels en de rijmzoeker van Tolvenaar,\n"
    "zonder venster. Het leest de woordenlijst zoals het venster dat doet: uit de map\n"
    "waarin het gestart wordt (of MAP), en maakt de .ger-bestanden eerst opnieuw aan uit\n"
    "de platte bronnen die ernaast staan.\n"
    "\n"_s +
    kUsageText +
    u"\n"
    "Opdrachten:\n"
    "  woord    De woorden die beginnen met TEKST, in de gekozen taal, met de\n"
    "           plaatsnamen; zoals \"Zoek\" naast het woordveld. Wordt niets gevonden,\n"
    "           dan volgen op de standaardfoutuitvoer na \"Bedoelde u:\" de woorden die\n"
    "           erop lijken, zoals spelling ze geeft.\n"
    "  spelling Eerst \"bekend\" als TEKST zelf een woord (of plaatsnaam) van de\n"
    "           gekozen taal is, zo gespeld (hoofdletters tellen niet, accenten wel),\n"
    "           anders \"onbekend\". Dan de woorden die op TEKST lijken (hooguit tien,\n"
    "           de beste eerst): wat de gebruiker bedoeld kan hebben. Een per regel: het\n"
    "           woord, een tab en de taal (Nederlands of Brammels). Een woord van de\n"
    "           andere taal komt alleen als het op accenten, hoofdletters en\n"
    "           spellingvarianten na met TEKST begint.\n"
    "  rijm     De woorden die rijmen op EINDE, gesorteerd op hun rijmklank:\n"
    "           exact    precies op EINDE eindigend;\n"
    "           klank    tot twee letters meer, of in het Brammels via de rijmgroep\n"
    "                    van EINDE;\n"
    "           vol      volrijm: in het Nederlands dezelfde klanken vanaf de klinker\n"
    "                    met de klemtoon tot het eind, naar de uitspraak (vlinder,\n"
    "                    ginder; niet kelder); in het Brammels via de rijmgroep van\n"
    "                    EINDE, anders precies op EINDE eindigend;\n"
    "           klinker  klinkerrijm: in het Nederlands dezelfde klinkerklanken vanaf\n"
    "                    de klinker met de klemtoon (bomen, rozen; niet rokken); in het\n"
    "                    Brammels dezelfde laatste klinkergroepen in de spelling als\n"
    "                    EINDE.\n"
    "           Bij vol en klinker mag EINDE een woord zijn of een uitgang zoals die\n"
    "           gespeld wordt (inder).\n"
    "  rijmop   De woorden die rijmen op WOORD (standaard op klank), zoals rijm ze geeft\n"
    "           voor de rijmuitgang van WOORD; die uitgang komt op de\n"
    "           standaardfoutuitvoer als \"uitgang: oan\". In het Nederlands is dat het\n"
    "           deel vanaf de klinker met de klemtoon (vlinder: inder). In het Brammels\n"
    "           is dat de langste uitgang uit de rijmgroepen waarop WOORD eindigt (waar\n"
    "           WOORD de klinkerregel mee doorstaat), anders het deel vanaf de klinker\n"
    "           die de Nederlandse uitspraakregels de klemtoon geven. Waar geen uitspraak\n"
    "           te krijgen is: de laatste klinkers met wat erna komt.\n"
    "  vertaal  De vertalingen van WOORD, zoals de lijst met resultaten ze toont: een\n"
    "           lege regel, dan vier spaties, het woord, een tab en de soort; heeft de\n"
    "           woordenlijst er een betekenis bij, dan daarna een tab en de betekenis.\n"
    "           Een woord om ook te zien (\"zie ook\") staat eronder op een eigen\n"
    "           regel: vier spaties en \"zie ook: WOORD\".\n"
    "           Met --kaal alleen de woorden, zoals Ctrl+C ze kopieert.\n"
    "  voegtoe  Voegt het woordpaar NEDERLANDS - BRAMMELS toe aan het woordenboek, als\n"
    "           de regel \"NEDERLANDS > BRAMMELS.\": aan de platte bron als die er is (het\n"
    "           .ger-bestand wordt er dan uit gemaakt), anders aan het .ger-bestand.\n"
    "           Geweigerd (met de reden, afsluitwaarde 2): een lege kant, een >, komma,\n"
    "           puntkomma, dubbele punt, regeleinde of ander stuurteken (zoals een\n"
    "           tab), \"fr. \" of \"du. \", meer dan 100 tekens aan een kant (samen\n"
    "           mogen ze langer zijn), een teken dat de woordenlijst niet kan opslaan,\n"
    "           of een paar dat er al staat, zoals de bestanden het nu bevatten.\n"
    "           Met --betekenis TEKST krijgt het Nederlandse woord een betekenis mee,\n"
    "           zoals de makers die schrijven: \"bank: zitbank > baank.\". Geweigerd\n"
    "           (afsluitwaarde 2): een >, komma, puntkomma, regeleinde of stuurteken,\n"
    "           \": \" of \"ook:\", \"fr. \" of \"du. \", meer dan 97 tekens of een teken\n"
    "           dat de woordenlijst niet kan opslaan; spaties eromheen vallen weg, een\n"
    "           lege betekenis is geen. Hetzelfde paar met een andere betekenis is een\n"
    "           nieuwe regel; zonder betekenis staat het paar er al als het er met\n"
    "           welke betekenis ook staat.\n"
    "           Er wordt een woordpaar tegelijk toegevoegd: zolang dat duurt, staat het\n"
    "           slotbestand .tolvenaar.lock in de map. Een volgende wacht daar tot 10\n"
    "           seconden op en voegt daarna niets toe, met de melding (afsluitwaarde\n"
    "           4). Een slotbestand van een programma dat niet meer draait, wordt\n"
    "           overgenomen.\n"
    "  lettergrepen\n"
    "           Het aantal lettergrepen van TEKST: een woord, of een regel van een\n"
    "           gedicht (de woorden opgeteld; leestekens tellen niet). Nederlands naar\n"
    "           de uitspraak, Brammels naar de klinkergroepen van de spelling (een\n"
    "           trema begint een nieuwe).\n"
    "  nakijken De woorden van een tekst (BESTAND, of de standaardinvoer bij - of\n"
    "           zonder BESTAND) die de woordenlijst van de gekozen taal niet kent: in\n"
    "           het Brammels de Brammelse woorden en de Brammelse plaatsnamen, in het\n"
    "           Nederlands de Nederlandse. Een woord is letters, met een apostrof of\n"
    "           koppelteken erin zoals de woordenlijst ze schrijft ('t, zo'n); een\n"
    "           woord tussen apostrofs als aanhalingstekens ('dak') is het woord\n"
    "           ertussen. Een woord is bekend zoals de lijst het schrijft, met een\n"
    "           hoofdletter vooraan (het begin van een zin), of helemaal in\n"
    "           hoofdletters; een plaatsnaam houdt zijn hoofdletter. Een woord met\n"
    "           koppeltekens is ook bekend als elk deel het is. Elk onbekend woord op\n"
    "           een regel: REGEL:KOLOM, een tab, het woord, een tab en hooguit vijf\n"
    "           woorden die erop lijken, de beste eerst, gescheiden door \", \" (regels\n"
    "           en kolommen in tekens, vanaf 1). Van de standaardinvoer wordt elke\n"
    "           regel beantwoord zodra hij gelezen is, en dat antwoord eindigt met een\n"
    "           lege regel: een ander programma stuurt een regel en wacht tot die lege\n"
    "           regel. Afsluitwaarde 0 als alle woorden bekend zijn, 1 als er een\n"
    "           onbekend is.\n"
    "  info     Hoeveel Brammelse woorden en plaatsnamen de woordenlijst bevat.\n"
    "  controleer\n"
    "           Voor wie de woordenlijst bijhoudt: wat in de platte bronnen (of, waar\n"
    "           een bron ontbreekt, in het .ger-bestand) anders wordt ingelezen dan\n"
    "           waarschijnlijk bedoeld is, een regel per melding als BESTAND:REGEL:\n"
    "           melding, met een slotregel. Er wordt niets omgezet of geschreven.\n"
    "  hunspell Schrijft een spellingwoordenboek van de Brammelse woorden en de\n"
    "           Brammelse plaatsnamen in DOELMAP (gemaakt als die er niet is):\n"
    "           brammels.dic en brammels.aff voor Hunspell (UTF-8, taalcode\n"
    "           nl-x-brammels), en brammels.oxt met beide, een uitbreiding voor\n"
    "           LibreOffice (Extra > Extensiebeheer > Toevoegen). Het kent de\n"
    "           gebruikelijke spelfouten: de spellingvarianten (oo voor oa, ij voor\n"
    "           ei, ch voor g, ...), een letter dubbel of enkel, een vergeten accent.\n"
    "           Een woord met een hoofdletter vooraan of helemaal in hoofdletters is\n"
    "           goed; een plaatsnaam houdt zijn hoofdletter. Elk bestand wordt in\n"
    "           zijn geheel vervangen of blijft zoals het was. Daarna de drie\n"
    "           bestanden en het aantal woorden.\n"
    "\n"
    "Opties:\n"
    "  --map MAP  De map met de bestanden van de woordenlijst (standaard: de huidige).\n"
    "  --lettergrepen N\n"
    "             Bij rijm en rijmop: alleen de woorden van N lettergrepen, N van 1 tot 5,\n"
    "             of 6: 6 of meer. Hoeveel woorden er getoond worden van de gevonden\n"
    "             woorden, komt op de standaardfoutuitvoer als \"aantal: 12 van 40\".\n"
    "  --zonder-plaatsnamen\n"
    "             Bij rijm en rijmop: zonder de plaatsnamen.\n"
    "  --json     Bij woord, spelling, rijm, rijmop, vertaal, lettergrepen, nakijken en\n"
    "             info: het antwoord als een JSON-object per vraag, een per regel (JSON\n"
    "             Lines, UTF-8). woord, rijm en rijmop: {\"tekst\", \"aantal\", \"woorden\":\n"
    "             [{\"woord\", \"plaatsnaam\", \"taal\", \"lettergrepen\"}]} (rijmop ook met\n"
    "             \"uitgang\"; met --lettergrepen ook met \"gevonden\", het aantal zonder\n"
    "             die beperking; vol en klinker zonder de uitspraak van elk woord ook\n"
    "             met \"onvolledig\": true, zonder espeak-ng met \"zonder_uitspraak\":\n"
    "             true; \"taal\" is Brammels voor de Brammelse naam van een plaats bij\n"
    "             Nederlands zoeken; woord met \"bedoeld\": [{\"woord\", \"taal\"}] als\n"
    "             het niets vindt); spelling: {\"tekst\", \"bekend\", \"woorden\":\n"
    "             [{\"woord\", \"taal\"}]}; vertaal: {\"woord\", \"vertalingen\":\n"
    "             [{\"woord\", \"soort\", \"betekenis\", \"zie_ook\"}]}; lettergrepen:\n"
    "             {\"tekst\", \"lettergrepen\"}; nakijken: een object per onbekend woord\n"
    "             {\"regel\", \"kolom\", \"woord\", \"bedoeld\": [...]}, en van de\n"
    "             standaardinvoer na elke regel {\"regel\", \"onbekend\"} (het aantal\n"
    "             onbekende woorden erop) in plaats van de lege regel; info: {\"woorden\",\n"
    "             \"plaatsnamen\"}. Met - zonder regels \"# TEKST\". Het mag voor of na de\n"
    "             opdracht staan.\n"
    "  --help, -h Deze uitleg.\n"
    "  --version  Het versienummer.\n"
    "\n"
    "Spaties voor en na TEKST en EINDE tellen niet mee. Bij woord en spelling telt het\n"
    "verschil tussen hoofdletters en kleine letters niet (ook niet bij letters met een\n"
    "accent); bij rijm worden hoofdletters A tot Z in EINDE kleine letters, zoals in het\n"
    "venster.\n"
    "--lettergrepen N en --zonder-plaatsnamen mogen, zoals --json, voor of na de\n"
    "opdracht staan.\n"
    "Met - in plaats van TEKST, EINDE of WOORD leest het programma de teksten van de\n"
    "standaardinvoer, een per regel (UTF-8; lege regels tellen niet), en geeft het\n"
    "antwoord op elke tekst na een regel \"# TEKST\", met de woordenlijst een keer\n"
    "ingelezen. Elk antwoord is helemaal geschreven (standaarduitvoer en\n"
    "standaardfoutuitvoer, in hun volgorde) voor de volgende regel gelezen wordt: een\n"
    "ander programma kan een regel sturen en op het antwoord wachten. Een regel die\n"
    "geen UTF-8 is of langer dan 1 MiB, stopt het lezen met een melding die de regel\n"
    "noemt (afsluitwaarde 2), na de antwoorden ervoor.\n"
    "De zoekopdrachten gebruiken de volgorde van alle woorden en de index van de\n"
    "bedoelde woorden die het venster (of een eerdere run) voor deze woordenlijst\n"
    "bewaard heeft, in $XDG_CACHE_HOME/tolvenaar (standaard ~/.cache/tolvenaar; bij een\n"
    "miljoen woorden 35 MB per map, voor de acht mappen die het laatst gebruikt zijn en\n"
    "nog bestaan). Is er geen, dan rekenen - met meer dan drie vragen, spelling en\n"
    "woord als het niets vindt ze uit en bewaren ze.\n"
    "De uitspraak van de Nederlandse woorden komt van espeak-ng en wordt daar ook\n"
    "bewaard, door het venster of een eerdere run. vol en klinker in het Nederlands,\n"
    "en --lettergrepen bij Nederlandse woorden, hebben de uitspraak van alle woorden\n"
    "nodig: is die er nog niet, dan werkt het programma ze eerst allemaal uit (een\n"
    "seconde bij 65.000 woorden, zo'n 20 bij een miljoen) en bewaart ze, met op de\n"
    "standaardfoutuitvoer een regel \"tolvenaar-cli: uitspraak uitwerken: 12000 van\n"
    "65000 woorden\" (op een terminal steeds overschreven). Wie een woord vraagt\n"
    "(lettergrepen, de uitgang van rijmop, de lettergrepen in een JSON-antwoord),\n"
    "krijgt alleen dat woord uitgewerkt. Is er geen uitspraak te krijgen (espeak-ng\n"
    "ontbreekt), dan volgen lettergrepen en uitgangen van Nederlandse woorden de\n"
    "spelling, en vinden vol en klinker in het Nederlands niets en zeggen dat op de\n"
    "standaardfoutuitvoer (met --json: \"zonder_uitspraak\": true).\n"
    "De woorden van een opdracht (woord, nederlands, klank, ...) mogen in\n"
    "hoofdletters of kleine letters.\n"
    "Afsluitwaarde: 0 gelukt (ook als er niets gevonden is; bij controleer: geen\n"
    "meldingen; bij nakijken: alle woorden bekend), 1 controleer heeft meldingen of\n"
    "nakijken onbekende woorden, 2 verkeerd gebruik of een geweigerd\n"
    "woordpaar, 3 bestanden van de woordenlijst ontbreken, 4 een bestand kan niet\n"
    "gelezen of geschreven worden, of het antwoord kan niet geschreven worden (een\n"
    "volle schijf, een gesloten pijp) of de standaardinvoer niet gelezen.\n"_s;

// The check for the word list's makers: reads, converts nothing, writes nothing.
int check(const QDir& dir, QTextStream& out, QTextStream& err)
{
    bool missing = false;
    for (const auto& [encoded, source] : lexicon::files::kDataFiles) {
        if (!lexicon::files::isFile(dir.filePath(QString::fromLatin1(source))) &&
            !lexicon::files::isFile(dir.filePath(QString::fromLatin1(encoded)))) {
            err << "tolvenaar-cli: niet gevonden: " << source << " of " << encoded << '\n';
            missing = true;
        }
    }
    if (missing)
        return kMissingData;
    try {
        const std::vector<lexicon::Finding> findings = lexicon::checkWordList(dir);
        for (const lexicon::Finding& finding : findings)
            out << finding.file << ':' << finding.line << ": " << finding.message << '\n';
        out << lexicon::findingsSummary(findings.size()) << '\n';
        return findings.empty() ? kOk : kFindings;
    } catch (const lexicon::Error& e) {
        err << e.text() << '\n';
        return kDataError;
    }
}

// Questions on standard input that are answered without working out the order of all
// words when none was kept: sorting what a few searches find is quicker than ordering
// every word (which a run that ends waits for, to keep it).
constexpr int kFewQuestions = 3;

// Whether the order of all words can be kept in `orderFile` (a folder there that can be
// written).
bool canKeep(const QString& orderFile)
{
    if (orderFile.isEmpty())
        return false;
    const QString folder = QFileInfo(orderFile).absolutePath();
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

int usageError(QTextStream& err, const QString& problem)
{
    err << "tolvenaar-cli: " << problem << "\n" << kUsageText;
    return kUsage;
}

std::optional<search::Languages> language(const QString& name)
{
    // As spelling prints them, with a capital, as well.
    const QString word = name.toLower();
    if (word == u"nederlands"_s)
        return search::kDutch;
    if (word == u"brammels"_s)
        return search::kDialect;
    return std::nullopt;
}

std::optional<search::RhymeKind> rhymeKind(const QString& name)
{
    const QString word = name.toLower();
    if (word == u"exact"_s)
        return search::RhymeKind::Exact;
    if (word == u"klank"_s)
        return search::RhymeKind::Sound;
    if (word == u"vol"_s)
        return search::RhymeKind::Full;
    if (word == u"klinker"_s)
        return search::RhymeKind::Vowel;
    return std::nullopt;
}

// --lettergrepen N and --zonder-plaatsnamen, wherever they stand (as --json), taken out of
// `args` into `narrowing`; what is wrong with them, if anything. N is 1 to 5, or 6 for six
// or more, written as that digit.
std::optional<QString> takeNarrowing(QStringList& args, search::RhymeNarrowing& narrowing)
{
    narrowing.withoutPlaces = args.removeAll(u"--zonder-plaatsnamen"_s) > 0;
    const qsizetype at = args.indexOf(u"--lettergrepen"_s);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= args.size())
        return u"--lettergrepen zonder aantal"_s;
    const QString count = args[at + 1];
    args.remove(at, 2);
    if (args.contains(u"--lettergrepen"_s))
        return u"--lettergrepen staat er meer dan een keer"_s;
    if (count.size() != 1 || count[0] < u'1' || count[0] > u'6')
        return u"--lettergrepen: 1 tot 5, of 6 voor 6 of meer, niet "_s + count;
    const int digit = count[0].unicode() - u'0';
    narrowing.syllables = digit == 6 ? search::RhymeNarrowing::kSixOrMore : digit;
    return std::nullopt;
}

// --betekenis TEKST, wherever it stands after the command, taken out of `args` into
// `meaning`; what is wrong with it, if anything.
std::optional<QString> takeMeaning(QStringList& args, std::optional<QString>& meaning)
{
    const qsizetype at = args.indexOf(u"--betekenis"_s);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= args.size())
        return u"--betekenis zonder tekst"_s;
    meaning = args[at + 1];
    args.remove(at, 2);
    if (args.contains(u"--betekenis"_s))
        return u"--betekenis staat er meer dan een keer"_s;
    return std::nullopt;
}

// voegtoe: the pair added to the word list in `dir`. Whether the pair is there already is
// read from the files under the list's lock, not from the tables loaded at the start:
// another program may add to the list meanwhile.
int addPair(const QDir& dir, const lexicon::NewPair& pair, QTextStream& out, QTextStream& err)
{
    lexicon::AddResult added;
    try {
        added = lexicon::addPair(dir, pair);
    } catch (const lexicon::Error& e) {
        err << e.text() << '\n';
        return kDataError;
    }
    switch (added.outcome) {
    case lexicon::AddResult::Outcome::Added:
        break;
    case lexicon::AddResult::Outcome::Refused:
    case lexicon::AddResult::Outcome::AlreadyThere:
        err << "tolvenaar-cli: niet toegevoegd: " << added.reason << '\n';
        return kUsage;
    case lexicon::AddResult::Outcome::Busy:
        // Not the pair's fault: worth trying again, as a file that cannot be written now.
        err << "tolvenaar-cli: niet toegevoegd: " << added.reason << '\n';
        return kDataError;
    }
    out << "toegevoegd: " << lexicon::codepage::widen(lexicon::dictionaryLine(pair)) << '\n';
    return kOk;
}

// "-": the texts of `in`, each answered in turn after a line "# TEXT" (not in JSON), with
// the word list loaded once, and written out before the next line is read. From the
// question after the first few on, the order of all words is worked out beside the
// answers when `orderWanted`.
int answerEachLine(Answers& answers, QIODevice& in, bool asJson, bool orderWanted, QTextStream& out,
                   QTextStream& err)
{
    InputLines texts(in);
    int asked = 0;
    for (InputLines::Status status = texts.next(); status != InputLines::Status::End;
         status = texts.next()) {
        switch (status) {
        case InputLines::Status::NotUtf8:
            err << "tolvenaar-cli: regel " << texts.lineNumber()
                << " van de standaardinvoer is geen UTF-8\n";
            return kUsage;
        case InputLines::Status::TooLong:
            err << "tolvenaar-cli: regel " << texts.lineNumber()
                << " van de standaardinvoer is langer dan 1 MiB\n";
            return kUsage;
        case InputLines::Status::ReadError:
            err << "tolvenaar-cli: de standaardinvoer kon niet gelezen worden";
            if (texts.lineNumber() > 0)
                err << " na regel " << texts.lineNumber();
            err << ": " << texts.errorString() << '\n';
            return kDataError;
        case InputLines::Status::Text:
        case InputLines::Status::End:
            break;
        }
        if (orderWanted && ++asked > kFewQuestions)
            answers.orderAllWords();
        if (!asJson)
            out << "# " << texts.text() << '\n';
        if (!answers.answer(texts.text()))
            return kDataError; // nobody reads the answers any more, or the disk is full
    }
    return kOk;
}

// nakijken: the lines of `in` (a file named `source`, or standard input when that is
// empty), each checked and answered before the next is read; 1 when a word was not known.
int checkLines(TextCheckAnswers& answers, QIODevice& in, const QString& source, QTextStream& err)
{
    InputLines lines(in, InputLines::kLongestLine, InputLines::Blank::Kept);
    const QString from = source.isEmpty() ? u"de standaardinvoer"_s : source;
    for (InputLines::Status status = lines.next(); status != InputLines::Status::End;
         status = lines.next()) {
        switch (status) {
        case InputLines::Status::NotUtf8:
            err << "tolvenaar-cli: regel " << lines.lineNumber() << " van " << from
                << " is geen UTF-8\n";
            return kUsage;
        case InputLines::Status::TooLong:
            err << "tolvenaar-cli: regel " << lines.lineNumber() << " van " << from
                << " is langer dan 1 MiB\n";
            return kUsage;
        case InputLines::Status::ReadError:
            err << "tolvenaar-cli: " << from << " kon niet gelezen worden";
            if (lines.lineNumber() > 0)
                err << " na regel " << lines.lineNumber();
            err << ": " << lines.errorString() << '\n';
            return kDataError;
        case InputLines::Status::Text:
        case InputLines::Status::End:
            break;
        }
        if (!answers.answerLine(lines.lineNumber(), lines.text()))
            return kDataError; // nobody reads the answers any more, or the disk is full
    }
    return answers.foundUnknown() ? kUnknownWords : kOk;
}

// The command and its answer, written to `out` and `err` (as far as they take it).
int answerCommand(QStringList args, QTextStream& out, QTextStream& err, QIODevice* in,
                  const Options& options)
{
    // --json, before or after the command: an answer as one JSON object a line.
    const bool asJson = args.removeAll(u"--json"_s) > 0;
    if (args == QStringList{u"--help"_s} || args == QStringList{u"-h"_s}) {
        out << kHelpText;
        return kOk;
    }
    if (args == QStringList{u"--version"_s}) {
        out << "tolvenaar-cli " << TOLVENAAR_VERSION << '\n';
        return kOk;
    }

    // The narrowing of a rhyme list, before or after the command as --json.
    search::RhymeNarrowing narrowing;
    if (const std::optional<QString> problem = takeNarrowing(args, narrowing))
        return usageError(err, *problem);

    QDir dir = QDir::current();
    if (!args.isEmpty() && args.front() == u"--map"_s) {
        if (args.size() < 2)
            return usageError(err, u"--map zonder map"_s);
        dir = QDir(args[1]);
        args.remove(0, 2);
    }
    if (args.isEmpty())
        return usageError(err, u"geen opdracht"_s);

    // The command and its arguments, checked before anything is read. The words of a
    // command are taken in any case ("Nederlands", as the window spells it, "BRAMMELS",
    // "Klank").
    const QString command = args.takeFirst().toLower();
    if (asJson &&
        (command == u"voegtoe"_s || command == u"controleer"_s || command == u"hunspell"_s))
        return usageError(err, u"--json past niet bij "_s + command);
    const bool rhymes = command == u"rijm"_s || command == u"rijmop"_s;
    if (narrowing.syllables != search::RhymeNarrowing::kAny && !rhymes)
        return usageError(err, u"--lettergrepen past niet bij "_s + command);
    if (narrowing.withoutPlaces && !rhymes)
        return usageError(err, u"--zonder-plaatsnamen past niet bij "_s + command);
    bool bare = false;
    if (command == u"vertaal"_s && args.size() == 3 && args.back() == u"--kaal"_s) {
        bare = true;
        args.removeLast();
    }
    std::optional<QString> meaning; // voegtoe --betekenis TEKST
    if (const std::optional<QString> problem = takeMeaning(args, meaning))
        return usageError(err, *problem);
    if (meaning && command != u"voegtoe"_s)
        return usageError(err, u"--betekenis past niet bij "_s + command);
    if (command == u"rijmop"_s && args.size() == 2)
        args.append(u"klank"_s);
    const qsizetype expected = command == u"info"_s || command == u"controleer"_s ? 0
                               : command == u"hunspell"_s                         ? 1
                               : command == u"woord"_s || command == u"vertaal"_s ||
                                       command == u"spelling"_s || command == u"voegtoe"_s ||
                                       command == u"lettergrepen"_s
                                   ? 2
                               : rhymes ? 3
                                        : -1;
    const bool checksText = command == u"nakijken"_s;
    if (expected < 0 && !checksText)
        return usageError(err, u"onbekende opdracht: "_s + command);
    if (checksText ? args.size() < 1 || args.size() > 2 : args.size() != expected)
        return usageError(err, u"verkeerd aantal argumenten voor "_s + command);
    // An empty name (a shell's variable left unset) is no folder or file: not the current
    // folder written into, nor the standard input read.
    if ((command == u"hunspell"_s && args[0].isEmpty()) ||
        (checksText && args.size() == 2 && args[1].isEmpty()))
        return usageError(err, u"lege naam bij "_s + command);
    std::optional<search::Languages> languages;
    if ((expected > 0 || checksText) && command != u"voegtoe"_s && command != u"hunspell"_s &&
        !(languages = language(args[0])))
        return usageError(err, u"onbekende taal: "_s + args[0]);
    std::optional<search::RhymeKind> kind;
    if (const qsizetype at = command == u"rijm"_s     ? 1
                             : command == u"rijmop"_s ? 2
                                                      : 0;
        at > 0 && !(kind = rhymeKind(args[at])))
        return usageError(err, u"onbekende soort rijm: "_s + args[at]);

    if (command == u"controleer"_s)
        return check(dir, out, err);

    // nakijken BESTAND: the file opened before the word list is read.
    const QString textFile =
        checksText && args.size() == 2 && args[1] != u"-"_s ? args[1] : QString();
    QFile text(textFile);
    if (!textFile.isEmpty() && !text.open(QIODevice::ReadOnly)) {
        err << "tolvenaar-cli: " << textFile << " kan niet gelezen worden: " << text.errorString()
            << '\n';
        return kDataError;
    }

    // The order of all words that a start of the window (or an earlier run) kept for this
    // word list, so that a search reads its words off in order instead of sorting them:
    // read beside the loading of the tables, for the commands that search.
    const QString orderFile = search::ordercache::fileFor(dir);
    std::future<std::optional<search::ordercache::Kept>> keptOrder;
    std::future<void> noting; // the cache keeps the folders used last
    const bool searches = command != u"info"_s && command != u"voegtoe"_s &&
                          command != u"hunspell"_s && command != u"vertaal"_s &&
                          command != u"lettergrepen"_s;
    // The commands that may need the sounds of Dutch words: the rhymes, the syllables, and
    // the syllables of each word of a JSON answer.
    const bool needsSounds =
        rhymes || command == u"lettergrepen"_s || (command == u"woord"_s && asJson);
    if (searches || needsSounds)
        noting = search::ordercache::noteUseInBackground(dir);
    if (searches) {
        try {
            keptOrder = std::async(std::launch::async, search::ordercache::readAhead, orderFile);
        } catch (const std::system_error&) {
            // No thread to be had: read after the loading.
            keptOrder = std::async(std::launch::deferred, search::ordercache::readAhead, orderFile);
        }
    }

    // The start-up of the window: conversion, presence checks, loading.
    lexicon::Lexicon lexicon;
    try {
        const lexicon::Opened opened = lexicon::openLexicon(lexicon, dir);
        if (!opened.missing.isEmpty()) {
            err << lexicon::missingFilesText(opened.missing, dir) << '\n';
            return kMissingData;
        }
        // The encoded files could not be written: said once, and the answer follows.
        if (!opened.notice.isEmpty())
            err << opened.notice << '\n';
    } catch (const lexicon::Error& e) {
        err << e.text() << '\n';
        return kDataError;
    }

    if (command == u"voegtoe"_s)
        return addPair(
            dir, {args[0].trimmed(), args[1].trimmed(), meaning.value_or(QString()).trimmed()}, out,
            err);

    if (command == u"hunspell"_s)
        return writeSpellingDictionary(lexicon, dir, args[0], out, err);

    if (command == u"info"_s && asJson) {
        out << json::line(
            {{u"woorden"_s, lexicon.aantalwoorden()}, {u"plaatsnamen"_s, lexicon.index4()}});
        return kOk;
    }
    if (command == u"info"_s) {
        out << present::wordCountLine(lexicon.aantalwoorden()) << '\n'
            << present::placeCountLine(lexicon.index4()) << '\n';
        return kOk;
    }

    if (checksText) {
        TextCheckAnswers answers(lexicon, *languages, orderFile,
                                 search::ordercache::orderFor(keptOrder.get(), lexicon), asJson,
                                 textFile.isEmpty(), out);
        if (!textFile.isEmpty())
            return checkLines(answers, text, textFile, err);
        return in ? checkLines(answers, *in, {}, err) : kOk;
    }

    Sounds sounds;
    sounds.progressOnTerminal = options.errIsTerminal;
    if (needsSounds && options.pronouncer) {
        sounds.pronouncer = options.pronouncer();
        sounds.file = search::soundcache::fileFor(dir);
    }
    Answers answers(Question{command, *languages, kind.value_or(search::RhymeKind::Sound),
                             narrowing, bare, asJson},
                    lexicon, orderFile,
                    keptOrder.valid() ? search::ordercache::orderFor(keptOrder.get(), lexicon)
                                      : nullptr,
                    sounds, out, err);
    const qsizetype at = command == u"rijm"_s ? 2 : 1;
    if (args[at] != u"-"_s) {
        answers.answer(args[at]);
        return kOk;
    }
    if (!in)
        return kOk;
    // The searches of more than a few questions have the order of all words: worked out in
    // the background when none was kept (and kept for the next start, as the window does),
    // the answers sorting what they find until it is ready. Not where it cannot be kept: the
    // run would wait for it at its end, every time. The translations and syllables need none.
    const int status =
        answerEachLine(answers, *in, asJson, searches && canKeep(orderFile), out, err);
    // The answers out before the run waits for the work in the background to end (the
    // order kept).
    out.flush();
    return status;
}

} // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err, QIODevice* in,
        const Options& options)
{
    const int status = answerCommand(arguments, out, err, in, options);
    // An answer that did not reach its reader (a full disk, a pipe closed) is a failure,
    // whatever the command found.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    err << "tolvenaar-cli: het antwoord kon niet geschreven worden";
    if (out.device())
        err << ": " << out.device()->errorString();
    err << '\n';
    err.flush();
    return kDataError;
}

} // namespace cli
