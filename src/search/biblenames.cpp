#include "inserterwords.h"

// Names of persons, places and peoples, spelt as the program's Bangla book
// titles and maps spell them, one a line. A name goes in only when one of
// those gives its spelling; the inserter sorts them.
namespace InserterWords {

QStringView personNames()
{
    // The persons the books are named after, and the sons of Jacob whose
    // tribes the maps show.
    static const QString names = QStringLiteral(
        "যোশুয়া\n"
        "রুথ\n"
        "শামুয়েল\n"
        "এজরা\n"
        "নেহেমিয়া\n"
        "তোবিত\n"
        "যুদিথ\n"
        "এস্থার\n"
        "যোব\n"
        "বেন-সিরা\n"
        "ইশাইয়া\n"
        "যেরেমিয়া\n"
        "বারুক\n"
        "এজেকিয়েল\n"
        "দানিয়েল\n"
        "হোশেয়া\n"
        "যোয়েল\n"
        "আমোস\n"
        "ওবাদিয়া\n"
        "যোনা\n"
        "মিখা\n"
        "নাহুম\n"
        "হাবাক্কুক\n"
        "জেফানিয়া\n"
        "হগয়\n"
        "জাখারিয়া\n"
        "মালাখি\n"
        "মথি\n"
        "মার্ক\n"
        "লুক\n"
        "যোহন\n"
        "তিমথি\n"
        "তীত\n"
        "ফিলেমন\n"
        "যাকোব\n"
        "পিতর\n"
        "যুদা\n"
        "আশের\n"
        "ইষাখর\n"
        "এফ্রয়িম\n"
        "গাদ\n"
        "দান\n"
        "নপ্তালি\n"
        "বিন্যামীন\n"
        "মনঃশি\n"
        "যিহূদা\n"
        "রূবেন\n"
        "শিমিয়োন\n"
        "সবূলূন");
    return names;
}

QStringView placeNames()
{
    static const QString names = QStringLiteral(
        "আন্তিয়খিয়া\n"
        "আরব\n"
        "আলেকজান্দ্রিয়া\n"
        "আসিরিয়া\n"
        "ইউফ্রেটিস\n"
        "ইকনিয়\n"
        "ইতালিয়া\n"
        "ইফিষ\n"
        "ইস্রায়েল\n"
        "উর\n"
        "এথেন্স\n"
        "এশিয়া\n"
        "কফরনাহূম\n"
        "করিন্থ\n"
        "কর্কমীশ\n"
        "কান্না\n"
        "কৈসরিয়া\n"
        "গাজা\n"
        "গালাতিয়া\n"
        "গালীল\n"
        "জর্ডন\n"
        "টাইগ্রিস\n"
        "তার্ষ\n"
        "ত্রোয়া\n"
        "থিষলনীকী\n"
        "দামেস্ক\n"
        "দেকাপলি\n"
        "নাসরৎ\n"
        "নীনবী\n"
        "পারস্য\n"
        "পেরিয়া\n"
        "ফিলিপী\n"
        "বাবিল\n"
        "বেথলেহেম\n"
        "বেথেল\n"
        "বের্-শেবা\n"
        "মগিদ্দো\n"
        "মাকিদনিয়া\n"
        "মিশর\n"
        "মেম্ফিস\n"
        "মেসোপটেমিয়া\n"
        "যিরূশালেম\n"
        "যিহূদা\n"
        "যিহূদিয়া\n"
        "যেরিখো\n"
        "রোম\n"
        "শমরিয়া\n"
        "শিখিম\n"
        "শীলো\n"
        "শুখর\n"
        "শূশন\n"
        "সিরিয়া\n"
        "হারণ\n"
        "হাৎসোর\n"
        "হিব্রোণ");
    return names;
}

QStringView peopleNames()
{
    // The peoples and churches the books are addressed to or named after.
    static const QString names = QStringLiteral(
        "লেবীয়\n"
        "রোমীয়\n"
        "করিন্থীয়\n"
        "গালাতীয়\n"
        "এফেসীয়\n"
        "ফিলিপ্পীয়\n"
        "কলসীয়\n"
        "থেসালোনিকীয়\n"
        "মাকাবীয়\n"
        "হিব্রু");
    return names;
}

} // namespace InserterWords
