#include "versionspeech.h"

#include "localization/catalogue.h"
#include "scripture/store/digits.h"

#include <QRegularExpression>

namespace VersionSpeech {

namespace {

// The book abbreviations of references in English, Italian and Bangla, 73
// each in Bible order: the keys of the Greek and Latin titles.
const char16_t speechBookTags[] =
    u"Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 M*Jb*Ps*Pr*Qo*Sg*Ws*Si*Is*Jr*Lm*"
    u"Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 Co*Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*"
    u"2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv*Gn*Es*Lv*Nm*Dt*Gs*Gdc*Rt*1 Sam*2 Sam*1 Re*2 Re*1 Cr*2 Cr*"
    u"Esd*Ne*Tb*Gdt*Est*1 Mac*2 Mac*Gb*Sal*Pro*Qo*Ct*Sap*Sir*Is*Ger*Lam*Bar*Ez*Dn*Os*Gl*Am*Abd*Gio*Mic*Na*Ab*Sof*"
    u"Ag*Zc*Ml*Mt*Mc*Lc*Gv*At*Rm*1 Cor*2 Cor*Gal*Ef*Fil*Col*1 Ts*2 Ts*1 Tm*2 Tm*Tt*Fm*Eb*Gc*1 Pt*2 Pt*1 Gv*2 Gv*"
    u"3 Gv*Gd*Ap*আদি*যাত্রা*লেবীয়*গণনা*দ্বিঃবিঃ*যোশুয়া*বিচারক*রুথ*১ শামু*২ শামু*১ রাজা*২ রাজা*১ বংশ*২ বংশ*এজরা*নেহে*"
    u"তোবিত*যুদিথ*এস্থার*১ মাকা*২ মাকা*যোব*সাম*প্রবচন*উপ*পরমগীত*প্রজ্ঞা*সিরা*ইশা*যেরে*বিলাপ*বারুক*এজে*দা*হোশেয়া*যোয়েল*"
    u"আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবা*জেফা*হগয়*জাখা*মালাখি*মথি*মার্ক*লুক*যোহন*প্রেরিত*রো*১ করি*২ করি*গা*এফে*"
    u"ফিলি*কল*১ থে*২ থে*১ তি*২ তি*তীত*ফিলে*হিব্রু*যাকোব*১ পি*২ পি*১ যোহন*২ যোহন*৩ যোহন*যুদা*প্রকাশ";

const char *const units[] = {"", "primum", "secundum", "tertium", "quartum", "quintum",
                             "sextum", "septimum", "octavum", "nonum"};
const char *const tens[] = {"", "decimum", "vicesimum", "tricesimum", "quadragesimum", "quinquagesimum",
                            "sexagesimum", "septuagesimum", "octogesimum", "nonagesimum", "centesimum"};
const char *const hundreds[] = {"", "centesimum", "ducentesimum", "trecentesimum", "quadringentesimum",
                                "quingentesimum", "sescentesimum", "septingentesimum", "octingentesimum",
                                "nongentesimum"};

QString belowHundred(int n)
{
    if (n < 10)
        return QLatin1String(units[n]);
    if (n == 11)
        return QStringLiteral("undecimum");
    if (n == 12)
        return QStringLiteral("duodecimum");
    const int unit = n % 10;
    if (unit == 8)
        return QStringLiteral("duode") + QLatin1String(tens[n / 10 + 1]);
    if (unit == 9)
        return QStringLiteral("unde") + QLatin1String(tens[n / 10 + 1]);
    const QString ten = QLatin1String(tens[n / 10]);
    return unit == 0 ? ten : ten + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QStringList split(const QString &text, QChar at)
{
    QStringList list = text.split(at);
    for (QString &s : list)
        s = s.trimmed();
    return list;
}

bool isDirectionMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200B || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E);
}

bool isQuoteOrBracket(char16_t u)
{
    return u == u'"' || u == u'(' || u == u')' || u == u'{' || u == u'}';
}

// A search's list runs to hundreds of thousands of characters and is turned
// into speech on the main thread as Start Reading is chosen: the walks below
// read it once and write it once, each line end as one '\n' whatever wrote
// it ("\r\n", "\r" or a paragraph separator).

// The references go; the colons left between words are read as pauses.
QString stripNumbers(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *const d = out.data();
    qsizetype n = 0;
    for (qsizetype r = 0; r < text.size(); ++r) {
        const char16_t u = text[r].unicode();
        if (u == u'\r' && r + 1 < text.size() && text[r + 1] == u'\n')
            continue;
        d[n++] = u == u'\r' || u == 0x2029 ? QChar(u'\n') : text[r];
    }
    // The rest in place: nothing written is longer than what it was read from.
    const bool labels = QStringView(d, n).contains(QLatin1Char(']'));
    qsizetype w = 0;
    for (qsizetype from = 0; from <= n;) {
        qsizetype end = QStringView(d, n).indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = n;
        // The reference that opens a line goes, with the direction marks
        // before it; a line that opens with words (the verse under a
        // right-to-left label, or a selection begun inside a verse) keeps them.
        qsizetype start = from;
        if (labels) {
            qsizetype i = from;
            while (i < end && isDirectionMark(d[i]))
                ++i;
            if (i < end && d[i] == u'[') {
                const qsizetype close = QStringView(d + i, end - i).indexOf(QLatin1Char(']'));
                if (close >= 0)
                    start = i + close + 1;
            }
        }
        for (qsizetype r = start; r < end; ++r) {
            char16_t u = d[r].unicode();
            if ((u >= u'0' && u <= u'9') || (u >= 0x09E6 && u <= 0x09EF) || u == u'[' || u == u']'
                || isQuoteOrBracket(u))
                continue;
            if (u == u':')
                u = u' ';
            if (u == u' ' && w > 0 && d[w - 1] == u' ')
                continue;
            d[w++] = QChar(u);
        }
        if (end == n)
            break;
        d[w++] = QChar(u'\n');
        from = end + 1;
    }
    out.truncate(w);
    return std::move(out).trimmed();
}

// The references stay, in Latin digits, their brackets read as pauses.
QString keepNumbers(QStringView text)
{
    // An opening bracket becomes two characters, every other one or none.
    QString out(text.size() + text.count(QLatin1Char('[')), Qt::Uninitialized);
    QChar *w = out.data();
    for (qsizetype r = 0; r < text.size(); ++r) {
        const QChar c = text[r];
        switch (c.unicode()) {
        case u'\r':
            if (r + 1 < text.size() && text[r + 1] == u'\n')
                continue;
            *w++ = QChar(u'\n');
            continue;
        case 0x2029: *w++ = QChar(u'\n'); continue;
        case u'[':
            *w++ = QChar(u':');
            *w++ = QChar(u' ');
            continue;
        case u']': *w++ = QChar(u':'); continue;
        default: break;
        }
        if (isQuoteOrBracket(c.unicode()))
            continue;
        *w++ = c.unicode() >= 0x0980 && c.unicode() < 0x0A00 ? Titbits::latinFromIndic(c) : c;
    }
    out.truncate(w - out.constData());
    return std::move(out).trimmed();
}

// The Latin title in place of the book abbreviation of a reference line.
QString latinTitles(const QString &text, const BookNames &names, bool bangla)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        const qsizetype first = line.indexOf(QLatin1Char(':'));
        if (first < 0)
            continue;
        const qsizetype second = line.indexOf(QLatin1Char(':'), first + 1);
        QString field = line.mid(first + 1, second < 0 ? -1 : second - first - 1);
        field.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x200B));
        QStringList words = field.split(QLatin1Char(' '));
        words.removeFirst();
        if (words.isEmpty() || words.first().isEmpty())
            continue;
        bool number = false;
        words.first().trimmed().toInt(&number);
        if (number && words.size() < 2)
            continue;
        const QString abbreviation = number ? words.at(0) + QLatin1Char(' ') + words.at(1) : words.at(0);
        const QString key = bangla ? Titbits::ReturnIndicNmb(abbreviation) : abbreviation;
        const auto it = names.latin.constFind(key.toLower());
        if (it == names.latin.constEnd())
            continue;
        // A numbered book's abbreviation holds a direction mark in search results.
        line.remove(QChar(0x200E));
        const qsizetype at = line.indexOf(abbreviation);
        if (at >= 0)
            line.replace(at, abbreviation.size(), *it);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

Speech::Script scriptOf(VersionColumns::Kind kind)
{
    using VersionColumns::Kind;
    switch (kind) {
    case Kind::Hebrew:
    case Kind::Targum: return Speech::Script::Hebrew;
    case Kind::Septuagint:
    case Kind::Greek: return Speech::Script::Greek;
    case Kind::Vulgate: return Speech::Script::Latin;
    case Kind::Peshitta: return Speech::Script::None;
    }
    return Speech::Script::None;
}

Speech::Script scriptOfText(int textId)
{
    switch (textId) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6: return Speech::Script::Hebrew;
    case 1:
    case 2: return Speech::Script::Greek;
    case 7: return Speech::Script::Latin;
    default: return Speech::Script::None;
    }
}

QString latinOrdinal(int n, bool masculine)
{
    if (n < 1)
        return {};
    QString words;
    if (n >= 100) {
        words = n >= 1000 ? QString::number(n) : QLatin1String(hundreds[n / 100]);
        if (n % 100 && n < 1000)
            words += QLatin1Char(' ') + belowHundred(n % 100);
    } else {
        words = belowHundred(n);
    }
    if (masculine)
        words.replace(QRegularExpression(QStringLiteral("um\\b")), QStringLiteral("us"));
    return words;
}

QString returnChapt(int n, bool isChapter)
{
    if (n < 1 || n >= 1000)
        return QString::number(n);
    return isChapter ? QStringLiteral("caput ") + latinOrdinal(n, false)
                     : QStringLiteral("versus ") + latinOrdinal(n, true) + QLatin1Char(' ');
}

namespace {

// A number past an int's range has no words either: its digits are read as
// they stand, never a number the conversion made up.
QString numberWords(const QString &digits, bool isChapter)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? returnChapt(n, isChapter) : digits;
}

} // namespace

QString setLatinNmb(const QString &text)
{
    static const QRegularExpression chapter(QStringLiteral(" ([0-9]+):"));
    static const QRegularExpression verse(QStringLiteral(":([0-9]+)"));
    QString out;
    qsizetype from = 0;
    for (auto it = chapter.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += QLatin1Char(' ') + numberWords(m.captured(1), true) + QLatin1Char(':');
        from = m.capturedEnd();
    }
    out += text.mid(from);
    QString result;
    from = 0;
    for (auto it = verse.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        result += out.mid(from, m.capturedStart() - from);
        result += QLatin1Char(':') + numberWords(m.captured(1), false);
        from = m.capturedEnd();
    }
    return result + out.mid(from);
}

BookNames createDictNmb(const QString &lang)
{
    BookNames names;
    const QStringList tags = split(QString::fromUtf16(speechBookTags), QLatin1Char('*'));
    const QStringList greek = split(txt::Titbits::booksTitleGreek(lang), QLatin1Char('*'));
    const QStringList latin = split(txt::Titbits::booksTitleLatin(lang), QLatin1Char('*'));
    const QStringList greekEn = split(QString::fromUtf8(txt::Titbits::booksTitleGreek.english), QLatin1Char('*'));
    const QStringList latinEn = split(QString::fromUtf8(txt::Titbits::booksTitleLatin.english), QLatin1Char('*'));
    for (qsizetype i = 0; i < tags.size(); ++i) {
        // A translated list with fewer entries keeps the English titles beyond its end.
        const QString key = tags.at(i).toLower();
        names.greek.insert(key, i < greek.size() ? greek.at(i) : greekEn.value(i));
        names.latin.insert(key, i < latin.size() ? latin.at(i) : latinEn.value(i));
    }
    const QStringList hebrewTags = split(txt::Titbits::booksTagForHebrew(lang), QLatin1Char('*'));
    const QStringList hebrew = split(txt::Titbits::booksTitleHebrew(lang), QLatin1Char(','));
    for (qsizetype i = 0; i < hebrewTags.size() && i < hebrew.size(); ++i)
        names.hebrew.insert(hebrewTags.at(i).toLower(), hebrew.at(i));
    return names;
}

QString readDivineName(QString text)
{
    text = Speech::rewriteHebrew(text);
    // The four letters with any vowel points or accents between them, as the
    // pointed text writes the name; the four letters bare stay as they are.
    static const QRegularExpression pointedName(QStringLiteral(
        "\u05D9(?=[\u0591-\u05C7])[\u0591-\u05C7]*\u05D4[\u0591-\u05C7]*\u05D5[\u0591-\u05C7]*\u05D4[\u0591-\u05C7]*"));
    text.replace(pointedName, QStringLiteral("\u05D0\u05B2\u05D3\u05B9\u05E0\u05B8\u05D9"));
    return text;
}

QString prepare(const Request &request, const BookNames &names)
{
    QString text = request.text;
    if (!request.sampleMark.isEmpty())
        text.remove(request.sampleMark);
    text = request.noNumbers ? stripNumbers(text) : keepNumbers(text);
    switch (request.script) {
    case Speech::Script::Hebrew: text = readDivineName(std::move(text)); break;
    case Speech::Script::Greek: text = Titbits::beautifyGreek(text); break;
    case Speech::Script::Latin:
        if (!request.noNumbers)
            text = setLatinNmb(text);
        text = latinTitles(text, names, request.bangla);
        break;
    default: break;
    }
    return text;
}

} // namespace VersionSpeech
