#include "games/playline.h"

#include "platform/numtext.h"

#include <algorithm>
#include <cstdlib>

namespace {

const QString Opponents = QStringLiteral("Opponents");

// The value before `delim` (first found in any letter case), the rest after it; without it,
// the whole rest is the value.
QString cutAt(QString &rest, const QString &delim)
{
    const qsizetype at = rest.indexOf(delim, 0, Qt::CaseInsensitive);
    if (at < 0) {
        QString value = rest;
        rest.clear();
        return value;
    }
    QString value = rest.left(at);
    rest = rest.mid(at + delim.size());
    return value;
}

// Drops the rest up to and including `tag`; false when the tag is not there.
bool dropThrough(QString &rest, const QString &tag)
{
    const qsizetype at = rest.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    rest = rest.mid(at + tag.size());
    return true;
}

// The whole number a text begins with, in 16 bits; false when out of range.
bool readInteger(const QString &text, int &out)
{
    const double value = NumText::roundHalfEven(NumText::Val(text));
    if (value < -32768 || value > 32767)
        return false;
    out = int(value);
    return true;
}

// The numbers of the line are read into `out` or reported against the unread rest.
void readOrReport(PlayLine &p, const QString &text, int &out, const QString &restNow)
{
    if (!readInteger(text, out))
        p.errors << PlayLine::importErrorText(restNow);
}

const char *const WordTexts[PlayLine::WordCount] = {
    "TOUCHDOWN", "EXTRA POINT", "FUMBLE", "FUMBLE/LOST", "SAFETY", "1ST DOWN", "COMPLETE",
    "INCOMPLETE", "INTERCEPTED", "DROPPED", "QB SPIKE", "SACKED", "FAIR CATCH", "TOUCH BACK",
    "OUT OF BOUNDS", "ON SIDES", "BLOCKED", "BAD SNAP", "FAKE", "PUNTED", "ATTEMPTED", "GOOD",
    "FIELD GOAL"};

} // namespace

QString PlayLine::wordText(Word word)
{
    return QString::fromLatin1(WordTexts[word]);
}

QString PlayLine::importErrorText(const QString &rest)
{
    return QStringLiteral("An error occured trying to import the line ") + rest +
           QStringLiteral("\r\rYou may have to manually edit the stats after the import process is complete");
}

PlayLine PlayLine::parse(QString &line, int mode)
{
    PlayLine p;
    QString &rest = line;

    // The quarter and the clock.
    const qsizetype at = rest.indexOf(QStringLiteral(" @"));
    const qsizetype gt = at < 0 ? -1 : rest.indexOf(QLatin1Char('>'), at);
    rest = gt < 0 ? QString() : rest.mid(gt + 1);

    {
        const QString restNow = rest;
        const QString value = cutAt(rest, QStringLiteral("&"));
        readOrReport(p, value, p.down, restNow);
        if (p.down == 0)
            p.down = 5;
    }
    cutAt(rest, QStringLiteral(">")); // the distance to go
    p.playType = cutAt(rest, QStringLiteral(":"));

    if (dropThrough(rest, QStringLiteral("YARDS ="))) {
        const qsizetype end = rest.indexOf(QLatin1Char('>'));
        if (end < 0) {
            p.errors << importErrorText(rest);
        } else {
            const QString restNow = rest;
            const QString value = cutAt(rest, QStringLiteral(">"));
            readOrReport(p, value, p.yards, restNow);
        }
    }

    p.player = cutAt(rest, QStringLiteral(":"));
    p.playerNamed = !p.player.isEmpty();
    if (dropThrough(rest, QStringLiteral("QB:")))
        p.passer = cutAt(rest, QStringLiteral(":"));
    const bool hasPlay = dropThrough(rest, QStringLiteral("PLAY:"));
    if (hasPlay)
        p.playName = cutAt(rest, QStringLiteral(":"));
    if (mode == PlayRecord &&
        (!hasPlay || p.playName.isEmpty() || p.playName == QStringLiteral("No Play") ||
         p.playName == QStringLiteral("Select Play"))) {
        p.skip = true;
        return p;
    }

    // Spots and defensive yards are read where they stand; the rest is not cut.
    const auto numberAfter = [&](const QString &tag, int skip, int width, int &out) {
        const qsizetype pos = rest.indexOf(tag, 0, Qt::CaseInsensitive);
        if (pos >= 0)
            readOrReport(p, rest.mid(pos + tag.size() + skip, width), out, rest);
    };
    numberAfter(QStringLiteral("FROM:"), 0, 2, p.fromNumber);
    numberAfter(QStringLiteral("TO:"), 0, 2, p.toNumber);
    // The half after the yard line: "35:L" as the worksheet writes it, "35 L" too.
    const auto halfAfter = [&](const QString &tag) {
        const qsizetype pos = rest.indexOf(tag, 0, Qt::CaseInsensitive);
        if (pos < 0)
            return QChar();
        qsizetype k = pos + tag.size();
        while (k < rest.size() && (rest.at(k).isDigit() || rest.at(k) == QLatin1Char(' ')))
            ++k;
        if (k < rest.size() && rest.at(k) == QLatin1Char(':') && k > pos + tag.size())
            ++k;
        const QChar half = k < rest.size() ? rest.at(k).toUpper() : QChar();
        return half == QLatin1Char('L') || half == QLatin1Char('R') ? half : QChar();
    };
    p.fromHalf = halfAfter(QStringLiteral("FROM:"));
    p.toHalf = halfAfter(QStringLiteral("TO:"));
    numberAfter(QStringLiteral("DYDS ="), 1, 3, p.defensiveYards);

    if (dropThrough(rest, QStringLiteral("T2:")))
        p.tackler2 = cutAt(rest, QStringLiteral(":"));
    if (dropThrough(rest, QStringLiteral("T3:")))
        p.tackler3 = cutAt(rest, QStringLiteral(":"));
    if (dropThrough(rest, QStringLiteral("FUMBLE RECOVERY:")))
        p.recoverer = cutAt(rest, QStringLiteral(":"));

    switch (mode) {
    case PlayRecord:
        p.player = QStringLiteral("play: ") + p.playName;
        p.passer.clear();
        p.tackler2.clear();
        p.tackler3.clear();
        break;
    case OpponentsLog:
        p.player = Opponents;
        p.passer.clear();
        p.tackler3.clear();
        // Only the fact of an assist survives: the opponent's defenders are one record.
        p.tackler2 = p.tackler2.size() > 2 ? QStringLiteral("ast") : QString();
        break;
    case ClearOpponents:
        p.player = Opponents;
        p.passer.clear();
        p.tackler2.clear();
        p.tackler3.clear();
        break;
    default:
        break;
    }

    const QString upper = rest.toUpper();
    for (int w = 0; w < WordCount; ++w)
        p.words[w] = upper.contains(QLatin1String(WordTexts[w]));
    // The worksheet names a field goal only in the play's type and play name, never among its results.
    for (const QString *field : {&p.playType, &p.playName})
        if (field->contains(QLatin1String(WordTexts[FieldGoal]), Qt::CaseInsensitive))
            p.words[FieldGoal] = true;
    if (p.words[Incomplete])
        p.words[Complete] = false;
    p.rest = rest;
    return p;
}

QString PlayLine::shortForm(const QString &name)
{
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank >= 0 && blank <= 2 ? name.mid(blank + 1) : name;
}

namespace {

// The name after a leading uniform number of one or two digits and its blank; "" when the text
// begins with no such number.
QString nameAfterNumber(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 1 || blank > 2)
        return QString();
    for (qsizetype k = 0; k < blank; ++k)
        if (!text.at(k).isDigit())
            return QString();
    return text.mid(blank + 1);
}

} // namespace

bool PlayLine::namesMatch(const QString &entry, const QString &name)
{
    if (entry == name || shortForm(entry) == name || entry == shortForm(name))
        return true;
    // The same player under another uniform number: his number was changed after the play was
    // logged. No two players of a team share a name, so the name alone tells him.
    const QString player = nameAfterNumber(entry);
    return !player.isEmpty() && player == nameAfterNumber(name);
}

namespace {

// A name as the worksheet's pick lists give it: without the characters its log lines keep
// for their own fields, as it was logged.
QString asLogged(const QString &name)
{
    static const QString kept = QStringLiteral("|~,:>&@=\t\r\n");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (!kept.contains(c))
            out += c;
    return out;
}

} // namespace

int PlayLine::findEntry(const QStringList &entries, const QString &name)
{
    for (int i = 0; i < entries.size(); ++i)
        if (namesMatch(entries.at(i), name))
            return i;
    // A player whose roster name holds such a character ("Smith, Jr.", "A&M") was logged
    // without it; the name as written is looked for first, so "Smith Jr." stays himself.
    const QString logged = asLogged(name);
    for (int i = 0; i < entries.size(); ++i) {
        const QString entry = asLogged(entries.at(i));
        if ((entry != entries.at(i) || logged != name) && namesMatch(entry, logged))
            return i;
    }
    return -1;
}

void PlayLine::splitUniformNumber(QString &name, QString &number)
{
    number.clear();
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0 || blank > 2)
        return;
    // Digits alone before the blank are a uniform number too when they read as 0: "0 Zoe" and
    // "00 Zed" are players wearing 0 and 00, not players named so.
    if (NumText::Val(name.left(2)) <= 0 && nameAfterNumber(name).isEmpty())
        return;
    number = name.left(2);
    name = name.mid(blank + 1);
}

QString PlayLine::cleanAddedName(const QString &name)
{
    return asLogged(name).trimmed();
}

std::optional<QString> CellChange::applied(const QString &caption) const
{
    const double value = NumText::Val(caption);
    switch (kind) {
    case Add:
        return NumText::CStr(value + amount);
    case Raise:
        if (value < amount)
            return NumText::CStr(amount);
        return std::nullopt;
    case Lower:
        if (value > amount || value == 0)
            return NumText::CStr(amount);
        return std::nullopt;
    }
    return std::nullopt;
}

PlayCredits::Points PlayCredits::periodPoints(const QList<bool> &selected) const
{
    Points points;
    if (box == NoBox)
        return points;
    for (int i = 0; i < steps.size() && i < selected.size(); ++i) {
        if (selected.at(i) && steps.at(i).points != 0) {
            (box == OpponentBox ? points.opponent : points.own) = steps.at(i).points;
            break;
        }
    }
    return points;
}

namespace {

using W = PlayLine::Word;

struct Builder {
    const PlayLine &p;
    const PostContext &ctx;
    PlayCredits out;
    CreditStep *step = nullptr;

    void begin(const QString &name, bool saveAfter = false)
    {
        // An empty name selects nobody and asks nothing.
        if (name.isEmpty()) {
            step = nullptr;
            return;
        }
        out.steps.append(CreditStep{name, {}, saveAfter, 0});
        step = &out.steps.last();
    }
    void add(int cell, double amount = 1)
    {
        if (step)
            step->changes.append(CellChange{CellChange::Add, cell, amount});
    }
    void raise(int cell, int value)
    {
        if (step)
            step->changes.append(CellChange{CellChange::Raise, cell, double(value)});
    }
    void lower(int cell, int value)
    {
        if (step)
            step->changes.append(CellChange{CellChange::Lower, cell, double(value)});
    }
    void score(int points)
    {
        if (step)
            step->points += points;
    }
    QString userName(int u) const { return u < ctx.userStatNames.size() ? ctx.userStatNames.at(u) : QString(); }

    // A down the down-indexed blocks cannot hold refuses the play.
    bool downFits()
    {
        if (p.down >= 1 && p.down <= 5)
            return true;
        out.errors << PlayLine::importErrorText(p.rest);
        return false;
    }

    void commonOffence()
    {
        if (p.said(W::Fumble))
            add(50);
        if (p.said(W::FumbleLost))
            add(53);
        if (p.said(W::FirstDown))
            add(51);
        if (p.down == 4 && !p.said(W::Punted) && !p.said(W::FieldGoal)) {
            add(54);
            if (p.said(W::FirstDown))
                add(PlayCreditTable::FourthDownMade);
        }
    }

    int touchdownAndRunPassPat() const
    {
        return (p.said(W::Touchdown) ? 6 : 0) + (p.said(W::ExtraPoint) ? ctx.runPassPatPoints : 0);
    }

    void rush()
    {
        if (!downFits())
            return;
        begin(p.player);
        const int carries = p.down - 1;
        add(carries);
        add(p.yards >= 0 ? carries + 5 : carries + 10, std::abs(p.yards));
        raise(15, p.yards);
        if (p.said(W::Touchdown))
            add(16);
        if (p.said(W::ExtraPoint))
            add(17);
        commonOffence();
        score(touchdownAndRunPassPat());
    }

    void pass()
    {
        if (!downFits())
            return;
        const bool intercepted = p.said(W::Intercepted);
        const bool incomplete = p.said(W::Incomplete);
        const bool complete = p.said(W::Complete);

        // A sack is no throw: the line's record (the opponents', a play's) gets no target and
        // no catch of the lost yards.
        begin(p.said(W::Sacked) ? QString() : p.player, true);
        const int attempts = 17 + p.down;
        add(attempts);
        if (!intercepted && (!incomplete || p.yards > 0)) {
            add(attempts + 5);
            add(p.yards < 0 ? attempts + 15 : attempts + 10, std::abs(p.yards));
            raise(38, p.yards);
        }
        commonOffence();
        if (p.said(W::Dropped))
            add(42);
        if (p.said(W::Touchdown))
            add(39);
        if (p.said(W::ExtraPoint))
            add(40);
        score(touchdownAndRunPassPat());

        // The opponents are one record: their passer's figures join the receiving ones on the
        // same line, and what both sides share (a drop, the common credits, the points) is
        // counted once.
        const bool sameRecord = opponentsMode && step;
        if (!sameRecord)
            begin(opponentsMode ? Opponents : p.passer);
        if (p.said(W::Sacked)) {
            add(43);
            if (!complete && !incomplete)
                commonOffence();
            return;
        }
        add(41);
        if (p.said(W::Dropped) && !sameRecord)
            add(42);
        if (!incomplete && !intercepted)
            add(44);
        if (!complete && !incomplete && !sameRecord)
            commonOffence();
        if (!intercepted) {
            add(45, p.yards);
            raise(47, p.yards);
        }
        if (p.said(W::Touchdown))
            add(48);
        if (intercepted) {
            add(46);
            add(53);
        }
        if (p.said(W::ExtraPoint))
            add(49);
        if (p.said(W::QbSpike)) {
            for (int u = 0; u < 3; ++u)
                if (userName(u).toUpper().contains(QStringLiteral("SPIKE")))
                    add(PlayCreditTable::userStatCell(u));
        }
        if (!sameRecord)
            score(touchdownAndRunPassPat());
    }

    void kickoff()
    {
        begin(p.player);
        if (p.said(W::OnSides)) {
            add(87);
            return;
        }
        add(85);
        add(88, p.yards);
        raise(91, p.yards);
        lower(92, p.yards);
        if (p.said(W::TouchBack))
            add(86);
        if (p.said(W::OutOfBounds))
            add(89);
    }

    void punt()
    {
        begin(p.player);
        if (p.said(W::Punted)) {
            // A blocked punt is a punt of no yards: where the ball ended up behind the line
            // is no length of a kick, nor a punt inside the 20.
            const bool blocked = p.said(W::Blocked);
            add(93);
            if (!blocked) {
                add(96, p.yards);
                raise(99, p.yards);
                lower(100, p.yards);
            } else {
                add(94);
            }
            if (p.said(W::BadSnap))
                add(97);
            // A touchback ends in the end zone, not inside the 20. Nor does a short punt that
            // stays in the punters' own half: from their own 5 to their own 15 the ball came
            // down inside their own 20, not the receivers'.
            const bool ownHalf = !p.fromHalf.isNull() && p.fromHalf == p.toHalf && p.toNumber > p.fromNumber;
            if (userName(5) == QStringLiteral("Inside 20") && p.toNumber < 20 && !p.said(W::TouchBack) && !blocked
                && !ownHalf)
                add(98);
        } else if (p.said(W::Fake)) {
            add(95);
        }
        commonOffence();
    }

    void fieldGoal()
    {
        begin(p.player);
        if (p.said(W::Attempted)) {
            const int distance = std::max(p.fromNumber, p.yards);
            const int band = distance <= 15 ? 0 : distance <= 25 ? 1 : distance <= 35 ? 2 : distance <= 45 ? 3 : 4;
            add(69 + band);
            if (p.said(W::Good)) {
                add(74 + band);
                raise(79, distance);
                score(3);
            } else if (p.said(W::Blocked)) {
                add(80);
            }
        } else if (p.said(W::Fake)) {
            add(81);
        }
        commonOffence();
    }

    void extraPointKick()
    {
        begin(p.player);
        if (!p.said(W::Attempted))
            return;
        add(82);
        if (p.said(W::Good)) {
            add(83);
            score(ctx.kickedPatPoints);
        }
        if (p.said(W::Blocked))
            add(84);
    }

    void oneDefender(int cell)
    {
        begin(p.player);
        add(cell);
    }

    // In the opponent's log the recovering player is one of the opponent's own defenders.
    QString recovererEntry() const
    {
        if (p.recoverer.isEmpty())
            return QString();
        return opponentsMode ? Opponents : p.recoverer;
    }
    bool opponentsMode = false;

    enum Form { Alone, Shared, Marker };

    void severalDefenders(int kind) // 0 missed tackle, 1 break-up, 2 sack, 3 tackle
    {
        QString second = p.tackler2;
        Form form = !p.tackler2.isEmpty() || !p.tackler3.isEmpty() ? Shared : Alone;
        if (kind == 3 && second == QStringLiteral("ast")) {
            form = Marker;
            second.clear();
        }
        const bool safety = p.said(W::Safety);
        // In the opponent's log the one "Opponents" record stands for all the defenders of the
        // line: a sack or safety they shared is theirs whole, both halves in the one record, as
        // a tackle they shared gives it both assisted tackles.
        const bool bothHalves = opponentsMode && p.tackler2 == QStringLiteral("ast");
        // The opponents' record takes every defence line: a kick try, a field goal, a score, an
        // incomplete pass or a fair catch whose tackler box was left empty made no tackle.
        const bool noTackle = kind == 3 && opponentsMode && !p.playerNamed &&
                              (p.playType == QLatin1String("Extra Point >Tackled by") ||
                               p.playType == QLatin1String("Field Goal >Tackled by") || p.said(W::ExtraPoint) ||
                               p.said(W::Touchdown) || p.said(W::Incomplete) || p.said(W::FairCatch) ||
                               p.said(W::TouchBack));
        for (const QString &name : {p.player, second, p.tackler3}) {
            if (noTackle)
                break;
            if (name.isEmpty() || name == QStringLiteral("ast"))
                continue;
            begin(name, true);
            switch (kind) {
            case 0:
                add(103);
                break;
            case 1:
                add(117);
                break;
            case 2:
                add(111, form == Alone || bothHalves ? 1 : 0.5);
                // The worksheet logs the ground the offence lost (-7); sack yards are kept as
                // the loss's size, as they are typed on the Defense page.
                add(112, std::abs(p.defensiveYards));
                add(form == Alone ? 101 : 102);
                if (bothHalves)
                    add(102);
                if (safety)
                    add(113, form == Alone || bothHalves ? 1 : 0.5);
                break;
            default:
                tackle(form, safety, bothHalves);
                break;
            }
            if (safety && kind >= 2)
                score(2);
        }
        if (kind >= 2) {
            begin(recovererEntry(), true);
            add(107);
        }
    }

    // The kick and its return are one submission, so the tackler boxes of a returned field goal
    // may hold the kicking team's players: only the log's own team's players are credited. The
    // opponents' record cannot tell whose they were and gets nothing.
    void fieldGoalReturnTackle()
    {
        if (opponentsMode)
            return;
        const qsizetype first = out.steps.size();
        severalDefenders(3);
        for (qsizetype i = first; i < out.steps.size(); ++i)
            out.steps[i].teamPlayersOnly = true;
    }

    void tackle(Form form, bool safety, bool bothHalves)
    {
        if (form == Alone) {
            add(101);
        } else {
            add(102);
            if (form == Marker)
                add(102);
        }
        if (safety)
            add(113, form == Alone || bothHalves ? 1 : 0.5);
        const bool recovered = !p.recoverer.isEmpty();
        const bool loss = p.defensiveYards < 0;
        if (!recovered && !loss)
            return;
        static const QStringList caused = {QStringLiteral("CausedFumbles"), QStringLiteral("Caused Fumbles"),
                                           QStringLiteral("FumblesCaused"), QStringLiteral("Fumbles Caused")};
        static const QStringList forLoss = {QStringLiteral("Tackle for Loss"), QStringLiteral("Tackles for Loss"),
                                            QStringLiteral("TackleforLoss"), QStringLiteral("Tac for Loss"),
                                            QStringLiteral("Tackle 4 Loss")};
        bool causedFound = false, lossFound = false;
        for (int u = 0; u <= 20; ++u) {
            const QString name = userName(u);
            if (recovered && !causedFound && caused.contains(name)) {
                causedFound = true;
                add(PlayCreditTable::userStatCell(u));
            }
            if (loss && !lossFound && forLoss.contains(name)) {
                lossFound = true;
                add(PlayCreditTable::userStatCell(u));
            }
        }
    }

    void returned(int count, int yardsCell, int longest, int fairCatch, int touchdown)
    {
        begin(p.player);
        add(count);
        add(yardsCell, p.yards);
        raise(longest, p.yards);
        if (p.said(W::FairCatch))
            add(fairCatch);
        if (p.said(W::Touchdown)) {
            add(touchdown);
            score(6);
        }
    }

    void defenceReturn(int yardsCell)
    {
        begin(p.player);
        add(yardsCell, p.yards);
        if (p.said(W::Touchdown)) {
            add(110);
            score(6);
        }
    }

    void penalty(int countCell, int yardsCell, int amount)
    {
        begin(p.player);
        for (int u = 6; u <= 19; ++u) {
            const QString name = userName(u);
            // An unnamed kind is no kind of penalty.
            if (!name.isEmpty() && p.rest.contains(name))
                add(PlayCreditTable::userStatCell(u));
        }
        add(countCell);
        add(yardsCell, amount);
    }
};

} // namespace

int PlayCreditTable::userStatCell(int u)
{
    static constexpr int low[6] = {52, 55, 58, 109, 118, 98};
    if (u >= 0 && u <= 5)
        return low[u];
    if (u >= 6 && u <= 19)
        return u + 125;
    if (u == 20)
        return 90;
    return -1;
}

PlayCredits PlayCreditTable::creditsFor(const PlayLine &line, int mode, const PostContext &context)
{
    Builder b{line, context, {}};
    b.out.errors = line.errors;
    if (line.skip)
        return b.out;
    b.out.clearOpponents = mode == PlayLine::ClearOpponents;
    b.opponentsMode = mode == PlayLine::OpponentsLog || mode == PlayLine::ClearOpponents;
    b.out.box = mode == PlayLine::PlayRecord ? PlayCredits::NoBox
                : b.opponentsMode           ? PlayCredits::OpponentBox
                                            : PlayCredits::OwnBox;

    const QString &t = line.playType;
    const auto is = [&](std::initializer_list<const char *> types) {
        for (const char *s : types)
            if (t == QLatin1String(s))
                return true;
        return false;
    };
    if (t == QLatin1String("Rush"))
        b.rush();
    else if (t == QLatin1String("Pass"))
        b.pass();
    else if (t == QLatin1String("Kickoff"))
        b.kickoff();
    else if (t == QLatin1String("Punt"))
        b.punt();
    else if (t == QLatin1String("Field Goal"))
        b.fieldGoal();
    else if (t == QLatin1String("Extra Point"))
        b.extraPointKick();
    else if (t == QLatin1String("Kick Return"))
        b.returned(59, 60, 61, 62, 63);
    else if (t == QLatin1String("Punt Return"))
        b.returned(64, 65, 66, 67, 68);
    else if (t == QLatin1String("FG Return"))
        // A missed field goal run back is a kick returned: the kick return cells.
        b.returned(59, 60, 61, 62, 63);
    else if (is({"Rush >Tackled by", "Kickoff >Tackled by", "Kick Return >Tackled by", "Punt Return >Tackled by",
                 "Extra Point >Tackled by", "Pass >Tackled by", "Fumble Return >Tackled by",
                 "Int Return >Tackled by", "Punt >Tackled by", "Field Goal >Tackled by"}))
        b.severalDefenders(3);
    else if (t == QLatin1String("FG Return >Tackled by"))
        b.fieldGoalReturnTackle();
    else if (t == QLatin1String("Pass >Sacked by"))
        b.severalDefenders(2);
    else if (t == QLatin1String("Pass >BrokenUp by"))
        b.severalDefenders(1);
    else if (t == QLatin1String("Extra Point >Blocked by"))
        b.oneDefender(105);
    else if (t == QLatin1String("Field Goal >Blocked by"))
        b.oneDefender(104);
    else if (t == QLatin1String("Punt >Blocked by"))
        b.oneDefender(106);
    else if (t == QLatin1String("Pass >Intercepted"))
        b.oneDefender(114);
    else if (t == QLatin1String("Int Return"))
        b.defenceReturn(115);
    else if (is({"Pass >Fumble Recovery", "Rush >Fumble Recovery", "Kickoff >Fumble Recovery",
                 "Kick Return >Fumble Recovery", "Punt Return >Fumble Recovery", "Punt >Fumble Recovery",
                 "Field Goal >Fumble Recovery", "Int Return >Fumble Recovery", "Fumble Return >Fumble Recovery"}))
        b.oneDefender(107);
    else if (t == QLatin1String("Missed Tackle >Missed Tac"))
        b.severalDefenders(0);
    else if (t == QLatin1String("Fumble Return"))
        b.defenceReturn(108);
    else if (t == QLatin1String("Penalty O"))
        // The live worksheet logs the yards the offence lost (-10); the player's penalty yards
        // are the penalty's size.
        b.penalty(119, 125, std::abs(line.yards));
    else if (t == QLatin1String("Penalty D >Penalty on"))
        b.penalty(120, 126, line.defensiveYards);
    return b.out;
}
