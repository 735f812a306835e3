/*
 * Holds the key word tables and source links as constant data and turns them into values a window
 * can show. rows() brings both tables into the one shape of Row, although their fields stand in
 * different orders. placeLinks finds the captions in a given text, and addressAt tells from that
 * result which address belongs to a character, so positions must come from the same text.
 */
#include "keywords.h"

#include <QStringList>

namespace KeyWords {

// Bangla rendering*Hebrew word (two forms split by "/")*(transliteration),
// roughly in the order of the Hebrew alphabet.
const char keyWordsHebrew[] =
    "দরিদ্র/নিঃস্ব*אביון*(এভিয়োন)\n"
    "মানুষ/মানবজাতি*אדם*(আদম)\n"
    "ভূমি/মাটি*אדמה*(আদামা)\n"
    "প্রভু*אדני*(আদোনাই)\n"
    "ভালবাসা/প্রেম*אהב*(আহেভ)\n"
    "আলো*אור*(ওর)\n"
    "চিহ্ন*אות*(ওৎ)\n"
    "ভাই*אח*(আখ)\n"
    "পুরুষ/মানুষ*איש*(ঈশ)\n"
    "ঈশ্বর*אל*(এল)\n"
    "পরমেশ্বর*אלהים/אלוה*(এলোহিম/এলোআহ্)\n"
    "বিশ্বস্ততা/বিশ্বাস*אמונה*(এমুনা)\n"
    "আমেন*אמן*(আমেন)\n"
    "সত্য*אמת*(এমেৎ)\n"
    "দেশ/পৃথিবী*ארץ*(এরেৎস)\n"
    "লজ্জা*בוש*(বোশ)\n"
    "সন্ধি*ברית*(বেরিৎ)\n"
    "আশীর্বাদ করা/ধন্য বলা*ברך*(বারাখ)\n"
    "মাংস/দেহ*בשר*(বাসার)\n"
    "মুক্তিদাতা*גאל*(গোয়েল)\n"
    "জাতি*גוים*(গোয়িম)\n"
    "বাণী/কথা*דבר*(দাভার)\n"
    "রক্ত*דם*(দাম)\n"
    "পথ*דרך*(দেরেখ)\n"
    "অসারতা*הבל*(হেভেল)\n"
    "মন্দির/প্রাসাদ*היכל*(হেখাল)\n"
    "বলি*זבח*(জেভাখ)\n"
    "পাপার্থক বলি/পাপ*חטאת*(খাত্তাৎ)\n"
    "জীবন*חיים*(খাইয়িম)\n"
    "প্রজ্ঞা*חכמה*(খোখমা)\n"
    "দয়া/কৃপা*חסד*(খেসেদ)\n"
    "ভাল/মঙ্গল*טוב*(তোভ)\n"
    "শুচি*טהור*(তাহোর)\n"
    "পরিত্রাণ*ישועה*(ইয়েশুয়া)\n"
    "গৌরব/মহিমা*כבוד*(কাভোদ)\n"
    "যাজক*כהן*(কোহেন)\n"
    "প্রায়শ্চিত্ত করা*כפר*(কিপ্পের)\n"
    "হৃদয়*לב*(লেভ)\n"
    "বেদি*מזבח*(মিজবেয়াখ)\n"
    "দূত*מלאך*(মালআখ)\n"
    "রাজা*מלך*(মেলেখ)\n"
    "অভিষিক্ত*משיח*(মাশিয়াখ)\n"
    "ন্যায়বিচার/বিধান*משפט*(মিশপাৎ)\n"
    "নবী*נביא*(নাভি)\n"
    "প্রাণ*נפש*(নেফেশ)\n"
    "দাস/সেবক*עבד*(এভেদ)\n"
    "চিরকাল*עולם*(ওলাম)\n"
    "অপরাধ*עון*(আভোন)\n"
    "জাতি/লোক*עם*(আম)\n"
    "ধার্মিকতা*צדקה*(ৎসেদাকা)\n"
    "ধার্মিক*צדיק*(ৎসাদ্দিক)\n"
    "পবিত্র*קדוש*(কাদোশ)\n"
    "জনমণ্ডলী/সমাবেশ*קהל*(কাহাল)\n"
    "আত্মা/বায়ু*רוח*(রুয়াখ)\n"
    "করুণা*רחמים*(রাখামিম)\n"
    "বিশ্রামবার*שבת*(শাব্বাৎ)\n"
    "শান্তি*שלום*(শালোম)\n"
    "নাম*שם*(শেম)\n"
    "আকাশ/স্বর্গ*שמים*(শামাইম)\n"
    "প্রশংসা/স্তব*תהלה*(তেহিল্লা)\n"
    "বিধান/শিক্ষা*תורה*(তোরা)";

// Greek word*transliteration*Bangla rendering, in Greek alphabetical order.
const char keyWordsGreek[] =
    "αγιος*হাগিয়োস*পবিত্র\n"
    "απολυτρωσις*আপোলুত্রসিস*মুক্তি\n"
    "αποστελλω*আপস্তেল্লো*প্রেরণ করা\n"
    "δοξα*দক্সা*গৌরব\n"
    "ευλογεω*এউলগেয়ো*(ঈশ্বরকে) ধন্য বলা/মানুষকে আশীর্বাদ করা\n"
    "ιερον*হিয়েরোন*মন্দির\n"
    "λυτρωσις*লুত্রসিস*মুক্তিকর্ম\n"
    "μακαριος*মাকারিয়োস*সুখী\n"
    "μεγαλυνω*মেগালুনো*মহিমাকীর্তন করা\n"
    "ναος*নাওস*পবিত্রধাম\n"
    "οσιος*হসিয়োস*পুণ্য\n"
    "πεμπω*পেম্পো*পাঠানো\n"
    "σωζω*সজো*ত্রাণ করা\n"
    "σωτηρια*সতেরিয়া*পরিত্রাণ";

namespace {

// The flag names the field order of the table. A Hebrew line holds rendering, word,
// transliteration, so its fields are taken as 1, 2, 0; a Greek line already has Row's order.
// Brackets and "/" stay in the fields as written.
void addRows(QList<Row> *rows, const char *table, bool hebrew)
{
    const QStringList lines = QString::fromUtf8(table).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('*'));
        // A line without exactly three fields is dropped silently: an extra "*" inside a rendering
        // would lose the row. An empty line, as after a closing newline, gives one field and is
        // dropped too.
        if (fields.size() != 3)
            continue;
        if (hebrew)
            rows->append({fields.at(1), fields.at(2), fields.at(0)});
        else
            rows->append({fields.at(0), fields.at(1), fields.at(2)});
    }
}

} // namespace

// Splits the tables anew at each call.
QList<Row> rows()
{
    QList<Row> list;
    addRows(&list, keyWordsHebrew, true);
    addRows(&list, keyWordsGreek, false);
    return list;
}

// The captions are what placeLinks searches for, so one reworded here but not in the text shown
// loses its link.
QList<SourceLink> sourceLinks()
{
    return {
        {QStringLiteral("Open Scriptures Hebrew Bible"), QStringLiteral("https://hb.openscriptures.org")},
        {QStringLiteral("SBL Greek New Testament"), QStringLiteral("https://sblgnt.com")},
        {QStringLiteral("bibledit-data"), QStringLiteral("https://packages.debian.org/bookworm/bibledit-data")},
    };
}

QList<PlacedLink> placeLinks(const QString &text)
{
    QList<PlacedLink> placed;
    for (const SourceLink &link : sourceLinks()) {
        // Case is ignored, and only the first occurrence becomes a link. A 13-character caption
        // found at 120 is stored as start 120, length 13.
        const qsizetype at = text.indexOf(link.caption, 0, Qt::CaseInsensitive);
        if (at >= 0)
            placed.append({int(at), int(link.caption.size()), link.address});
    }
    return placed;
}

QString addressAt(const QList<PlacedLink> &links, int position)
{
    for (const PlacedLink &link : links) {
        // The end is exclusive: with start 120 and length 13, position 132 is on the link and 133
        // is not. A position of -1 matches nothing, as starts are never negative.
        if (position >= link.start && position < link.start + link.length)
            return link.address;
    }
    return QString();
}

} // namespace KeyWords
