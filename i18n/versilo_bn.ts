<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD">
<context>
    <name></name>
    <message id="Titbits.kLang">
        <source>en</source>
        <translation>bn</translation>
    </message>
    <message id="Titbits.booksTag">
        <source></source>
        <translation>আদি*যাত্রা*লেবীয়*গণনা*দ্বিঃবিঃ*যোশুয়া*বিচারক*রুথ*১ শামু*২ শামু*১ রাজা*২ রাজা*১ বংশ*২ বংশ*এজরা*নেহে*তোবিত*যুদিথ*এস্থার*১ মাকা*২ মাকা*যোব*সাম*প্রবচন*উপ*পরমগীত*প্রজ্ঞা*সিরা*ইশা*যেরে*বিলাপ*বারুক*এজে*দা*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবা*জেফা*হগয়*জাখা*মালাখি*মথি*মার্ক*লুক*যোহন*প্রেরিত*রো*১ করি*২ করি*গা*এফে*ফিলি*কল*১ থে*২ থে*১ তি*২ তি*তীত*ফিলে*হিব্রু*যাকোব*১ পি*২ পি*১ যোহন*২ যোহন*৩ যোহন*যুদা*প্রকাশ</translation>
    </message>
    <message id="mainWin.booksTitle">
        <source>Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*Habakkuk*Zephaniah*Haggai*Zechariah*Malachi*Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation</source>
        <translation>আদিপুস্তক*যাত্রাপুস্তক*লেবীয় পুস্তক*গণনা পুস্তক*দ্বিতীয় বিবরণ*যোশুয়া*বিচারকচরিত*রুথ*১ শামুয়েল*২ শামুয়েল*১ রাজাবলি*২ রাজাবলি*১ বংশাবলি*২ বংশাবলি*এজরা*নেহেমিয়া*তোবিত*যুদিথ*এস্থার*১ মাকাবীয়*২ মাকাবীয়*যোব*সামসঙ্গীত*প্রবচনমালা*উপদেশক*পরমগীত*প্রজ্ঞা*বেন-সিরা*ইশাইয়া*যেরেমিয়া*বিলাপগাথা*বারুক*এজেকিয়েল*দানিয়েল*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবাক্কুক*জেফানিয়া*হগয়*জাখারিয়া*মালাখি*মথি*মার্ক*লুক*যোহন*প্রেরিত*রোমীয়*১ করিন্থীয়*২ করিন্থীয়*গালাতীয়*এফেসীয়*ফিলিপ্পীয়*কলসীয়*১ থেসালোনিকীয়*২ থেসালোনিকীয়*১ তিমথি*২ তিমথি*তীত*ফিলেমন*হিব্রু*যাকোব*১ পিতর*২ পিতর*১ যোহন*২ যোহন*৩ যোহন*যুদা*ঐশপ্রকাশ</translation>
    </message>
    <message id="mainWin.OTonly">
        <source>Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*Habakkuk*Zephaniah*Haggai*Zechariah*Malachi</source>
        <translation>আদিপুস্তক*যাত্রাপুস্তক*লেবীয় পুস্তক*গণনা পুস্তক*দ্বিতীয় বিবরণ*যোশুয়া*বিচারকচরিত*রুথ*১ শামুয়েল*২ শামুয়েল*১ রাজাবলি*২ রাজাবলি*১ বংশাবলি*২ বংশাবলি*এজরা*নেহেমিয়া*তোবিত*যুদিথ*এস্থার*১ মাকাবীয়*২ মাকাবীয়*যোব*সামসঙ্গীত*প্রবচনমালা*উপদেশক*পরমগীত*প্রজ্ঞা*বেন-সিরা*ইশাইয়া*যেরেমিয়া*বিলাপগাথা*বারুক*এজেকিয়েল*দানিয়েল*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবাক্কুক*জেফানিয়া*হগয়*জাখারিয়া*মালাখি</translation>
    </message>
    <message id="mainWin.NTonly">
        <source>Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation</source>
        <translation>মথি*মার্ক*লুক*যোহন*প্রেরিত*রোমীয়*১ করিন্থীয়*২ করিন্থীয়*গালাতীয়*এফেসীয়*ফিলিপ্পীয়*কলসীয়*১ থেসালোনিকীয়*২ থেসালোনিকীয়*১ তিমথি*২ তিমথি*তীত*ফিলেমন*হিব্রু*যাকোব*১ পিতর*২ পিতর*১ যোহন*২ যোহন*৩ যোহন*যুদা*ঐশপ্রকাশ</translation>
    </message>
    <message id="mainWin.booksTitleIntrod">
        <source>OT Introduction*Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*Habakkuk*Zephaniah*Haggai*Zechariah*Malachi*NT Introduction*Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation</source>
        <translation>পুরাতন নিয়মের ভূমিকা*আদিপুস্তক*যাত্রাপুস্তক*লেবীয় পুস্তক*গণনা পুস্তক*দ্বিতীয় বিবরণ*যোশুয়া*বিচারকচরিত*রুথ*১ শামুয়েল*২ শামুয়েল*১ রাজাবলি*২ রাজাবলি*১ বংশাবলি*২ বংশাবলি*এজরা*নেহেমিয়া*তোবিত*যুদিথ*এস্থার*১ মাকাবীয়*২ মাকাবীয়*যোব*সামসঙ্গীত*প্রবচনমালা*উপদেশক*পরমগীত*প্রজ্ঞা*বেন-সিরা*ইশাইয়া*যেরেমিয়া*বিলাপগাথা*বারুক*এজেকিয়েল*দানিয়েল*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবাক্কুক*জেফানিয়া*হগয়*জাখারিয়া*মালাখি*নূতন নিয়মের ভূমিকা*মথি*মার্ক*লুক*যোহন*প্রেরিত*রোমীয়*১ করিন্থীয়*২ করিন্থীয়*গালাতীয়*এফেসীয়*ফিলিপ্পীয়*কলসীয়*১ থেসালোনিকীয়*২ থেসালোনিকীয়*১ তিমথি*২ তিমথি*তীত*ফিলেমন*হিব্রু*যাকোব*১ পিতর*২ পিতর*১ যোহন*২ যোহন*৩ যোহন*যুদা*ঐশপ্রকাশ</translation>
    </message>
    <message id="Titbits.booksTagIntro">
        <source>IntroOT*Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 M*Jb*Ps*Pr*Qo*Sg*Ws*Si*Is*Jr*Lm*Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*IntroNT*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 Co*Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv</source>
        <translation>পুরাতন নিয়ম*আদি*যাত্রা*লেবীয়*গণনা*দ্বিঃবিঃ*যোশুয়া*বিচারক*রুথ*১ শামু*২ শামু*১ রাজা*২ রাজা*১ বংশ*২ বংশ*এজরা*নেহে*তোবিত*যুদিথ*এস্থার*১ মাকা*২ মাকা*যোব*সাম*প্রবচন*উপ*পরমগীত*প্রজ্ঞা*সিরা*ইশা*যেরে*বিলাপ*বারুক*এজে*দা*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবা*জেফা*হগয়*জাখা*মালাখি*নূতন নিয়ম*মথি*মার্ক*লুক*যোহন*প্রেরিত*রো*১ করি*২ করি*গা*এফে*ফিলি*কল*১ থে*২ থে*১ তি*২ তি*তীত*ফিলে*হিব্রু*যাকোব*১ পি*২ পি*১ যোহন*২ যোহন*৩ যোহন*যুদা*প্রকাশ</translation>
    </message>
    <message id="Titbits.kEvangelists">
        <source>Mt*Mk*Lk*Jn</source>
        <translation>মথি*মার্ক*লুক*যোহন</translation>
    </message>
    <message id="mainWin.kCorinth">
        <source>1 Co</source>
        <translation>১ করি</translation>
    </message>
    <message id="mainWin.kActs">
        <source>Ac</source>
        <translation>প্রেরিত</translation>
    </message>
    <message id="mainWin.kSynopsisTags">
        <source>[[OT: Samuel-Kings-Chron.]]
Battle at mount Gilboa and death of Saul/1 S 31:1-13/1 Ch 10:1-14
Davis anointed king/2 S 5:1-3/1 Ch 11:1-3
Capture of Jerusalem/2 S 5:6-10/1 Ch 11:4-9
Victory over the Philistines/2 S 5:17-25/1 Ch 14:8-16
The ark in Jerusalem/2 S 6:12-19/1 Ch 15:25-29; 16:1-3
Nathan’s prophecy/2 S 7:1-17/1 Ch 17:1-15
David’s wars/2 S 8:1-14/1 Ch 18:1-13
The first Ammonite campaign/2 S 10:1-14/1 Ch 19:1-15
The census and the pestilence/2 S 24:1-25/1 Ch 21:1-28
Solomon’s dream at Gibeon/1 K 3:4-15/2 Ch 1:3-12
The Temple building/1 K 6:1-30/2 Ch 3:1-13
The ark is brought into the Temple/1 K 8:1-13/2 Ch 5:2-16
The prayer of Solomon/1 K 8:14-64/2 Ch 6:3-40; 7:4-10
The Lord appears to Solomon a second time/1 K 9:1-14/2 Ch 7:11-22; 8:1-6
The queen of Sheba visits Solomon/1 K 10:1-25/2 Ch 9:1-24
The assembly at Sechem and the political schism/1 K 12:1-25/2 Ch 10:1-19; 11:1-4
[[OT: Kings-Chron.-Is.-Jer.]]
Sennacherib’s invasion/2 K*18:13-16/2 Ch*32:1-8/Is*36:1
Embassy from Sennacherib/2 K*18:17-37; 19:1-19/2 Ch*32:9-20/Is*36:2-22; 37:1-20
Intervention of Isaiah/2 K*19:20-34//Is*37:21-35
Assiria defeated/2 K*19:35-37/2 Ch*32:21-23/Is*37:36-38
Illness and cure of Ezekiah/2 K*20:1-19/2 Ch*32:24-31/Is*38:1-22; 39:1-8
Fall of Jerusalem/2 K*25:1-30/Jer*52:4-34/Jer*39:1-10
[[OT: Psalms]]
Lament/Ps 14:1-7/Ps 53:2-7
Lament/Ps 40:14-18/Ps 70:2-6
Morning Hymn/Ps 57:8-12; 60:7-13/Ps 108:2-13
[[OT: Varia]]
Ten Commandments/Ex 20:2-17/Dt 5:6-21
Thanksgiving Hymn/2 S 22:2-51/Ps 18:2-51
Thanksgiving Hymn/1 Ch 16:8-36/Ps 105:1-15; 96:1-10; 106:1, 47-48
Oracle of future age/Is 2:2-4/Mi 4:1-3
[[Old Testament in New]]
God created them male and female/Gn*1,27; Gn*5,2/Mt*19,4; Mk*10,6
Your enemies a footstool/Ps*110,1/Mt*22,44; Mk*12,36; Lk*20,42; Ac*2,34; 1 Co*15,25; Heb*1,13
[[]]
[[Gospels: Main facts]]
Birth of John the Baptist foretold***1:5-22*
Ancestry of Jesus*1:1-17**3:23-28*
The Last supper*26:26-29*14:22-25*22:15-20*1 Co 11:23-26
Passion - Way of the cross*27:32*15:21*23:26-32**
Appearances of the risen Christ*28:9-18*16:9-14*24:13-43*20:11-31; 21:1-23
[[Gosples: Teachings]]
[[Gospels: Parables]]
[[Gospels: Miracles]]
Wedding at Cana****2:1-11
[[]]
[[Acts of the Aposles]]
Life in the early Christian community/2:42-47/4:32-35/5:11-16
Paul persecutes the Church/9:1-2/22:1-5/26:2-11
The vision on the road to Damascus/9:3-18/22:6-21/26:12-18
////</source>
        <translation>[[পুরাতন নিয়ম: শামুয়েল-রাজাবলি-বংশাবলি]]
গিলবোয়া পর্বতে যুদ্ধ ও সৌলের মৃত্যু/১ শামু ৩১:১-১৩/১ বংশ ১০:১-১৪
দাউদের রাজপদে অভিষেক/২ শামু ৫:১-৩/১ বংশ ১১:১-৩
যেরুসালেম অধিকার/২ শামু ৫:৬-১০/১ বংশ ১১:৪-৯
ফিলিস্তিনিদের উপর বিজয়/২ শামু ৫:১৭-২৫/১ বংশ ১৪:৮-১৬
যেরুসালেমে মঞ্জুষা/২ শামু ৬:১২-১৯/১ বংশ ১৫:২৫-২৯; ১৬:১-৩
নাথানের ভাববাণী/২ শামু ৭:১-১৭/১ বংশ ১৭:১-১৫
দাউদের যুদ্ধসমূহ/২ শামু ৮:১-১৪/১ বংশ ১৮:১-১৩
আম্মোনীয়দের বিরুদ্ধে প্রথম অভিযান/২ শামু ১০:১-১৪/১ বংশ ১৯:১-১৫
লোকগণনা ও মহামারী/২ শামু ২৪:১-২৫/১ বংশ ২১:১-২৮
গিবেয়োনে সলোমনের স্বপ্ন/১ রাজা ৩:৪-১৫/২ বংশ ১:৩-১২
মন্দির নির্মাণ/১ রাজা ৬:১-৩০/২ বংশ ৩:১-১৩
মন্দিরে মঞ্জুষা আনয়ন/১ রাজা ৮:১-১৩/২ বংশ ৫:২-১৬
সলোমনের প্রার্থনা/১ রাজা ৮:১৪-৬৪/২ বংশ ৬:৩-৪০; ৭:৪-১০
সলোমনের কাছে প্রভুর দ্বিতীয় আবির্ভাব/১ রাজা ৯:১-১৪/২ বংশ ৭:১১-২২; ৮:১-৬
সলোমনের কাছে সেবার রানীর আগমন/১ রাজা ১০:১-২৫/২ বংশ ৯:১-২৪
সিখেমে জনসমাবেশ ও রাজ্য বিভাজন/১ রাজা ১২:১-২৫/২ বংশ ১০:১-১৯; ১১:১-৪
[[পুরাতন নিয়ম: রাজাবলি-বংশাবলি-ইশাইয়া-যেরেমিয়া]]
সেন্নাখেরিবের আক্রমণ/২ রাজা*১৮:১৩-১৬/২ বংশ*৩২:১-৮/ইশা*৩৬:১
সেন্নাখেরিবের দূত প্রেরণ/২ রাজা*১৮:১৭-৩৭; ১৯:১-১৯/২ বংশ*৩২:৯-২০/ইশা*৩৬:২-২২; ৩৭:১-২০
ইশাইয়ার হস্তক্ষেপ/২ রাজা*১৯:২০-৩৪//ইশা*৩৭:২১-৩৫
আসিরিয়ার পরাজয়/২ রাজা*১৯:৩৫-৩৭/২ বংশ*৩২:২১-২৩/ইশা*৩৭:৩৬-৩৮
হেজেকিয়ার অসুস্থতা ও আরোগ্য/২ রাজা*২০:১-১৯/২ বংশ*৩২:২৪-৩১/ইশা*৩৮:১-২২; ৩৯:১-৮
যেরুসালেমের পতন/২ রাজা*২৫:১-৩০/যেরে*৫২:৪-৩৪/যেরে*৩৯:১-১০
[[পুরাতন নিয়ম: সামসঙ্গীত]]
বিলাপ/সাম ১৪:১-৭/সাম ৫৩:২-৭
বিলাপ/সাম ৪০:১৪-১৮/সাম ৭০:২-৬
প্রভাতী স্তোত্র/সাম ৫৭:৮-১২; ৬০:৭-১৩/সাম ১০৮:২-১৩
[[পুরাতন নিয়ম: বিবিধ]]
দশ আজ্ঞা/যাত্রা ২০:২-১৭/দ্বিঃবিঃ ৫:৬-২১
ধন্যবাদ-স্তোত্র/২ শামু ২২:২-৫১/সাম ১৮:২-৫১
ধন্যবাদ-স্তোত্র/১ বংশ ১৬:৮-৩৬/সাম ১০৫:১-১৫; ৯৬:১-১০; ১০৬:১, ৪৭-৪৮
ভাবীকালের বিষয়ে দৈববাণী/ইশা ২:২-৪/মিখা ৪:১-৩
[[নূতন নিয়মে পুরাতন নিয়ম]]
ঈশ্বর তাদের পুরুষ ও নারী করে সৃষ্টি করলেন/আদি*১,২৭; আদি*৫,২/মথি*১৯,৪; মার্ক*১০,৬
তোমার শত্রুদের তোমার পাদপীঠ/সাম*১১০,১/মথি*২২,৪৪; মার্ক*১২,৩৬; লুক*২০,৪২; প্রেরিত*২,৩৪; ১ করি*১৫,২৫; হিব্রু*১,১৩
[[]]
[[সুসমাচার: প্রধান ঘটনাবলি]]
দীক্ষাগুরু যোহনের জন্মের পূর্বঘোষণা***১:৫-২২*
যিশুর বংশতালিকা*১:১-১৭**৩:২৩-২৮*
শেষ ভোজ*২৬:২৬-২৯*১৪:২২-২৫*২২:১৫-২০*১ করি ১১:২৩-২৬
যন্ত্রণাভোগ - ক্রুশের পথ*২৭:৩২*১৫:২১*২৩:২৬-৩২**
পুনরুত্থিত খ্রিস্টের দর্শনদান*২৮:৯-১৮*১৬:৯-১৪*২৪:১৩-৪৩*২০:১১-৩১; ২১:১-২৩
[[সুসমাচার: শিক্ষা]]
[[সুসমাচার: উপমা]]
[[সুসমাচার: আশ্চর্য কাজ]]
কানায় বিবাহভোজ****২:১-১১
[[]]
[[প্রেরিতদের কার্যবিবরণী]]
আদি খ্রিস্টীয় সমাজের জীবন/২:৪২-৪৭/৪:৩২-৩৫/৫:১১-১৬
পল খ্রিস্টমণ্ডলীকে নির্যাতন করেন/৯:১-২/২২:১-৫/২৬:২-১১
দামাস্কাসের পথে দর্শন/৯:৩-১৮/২২:৬-২১/২৬:১২-১৮
////</translation>
    </message>
    <message id="mainWin.kBook">
        <source>Book</source>
        <translation>পুস্তক</translation>
    </message>
    <message id="mainWin.kChapter">
        <source>Chapter</source>
        <translation>অধ্যায়</translation>
    </message>
    <message id="mainWin.kVerse">
        <source>Verse</source>
        <translation>পদ</translation>
    </message>
    <message id="mainWin.kFrom">
        <source>From:</source>
        <translation>থেকে:</translation>
    </message>
    <message id="mainWin.kTo">
        <source>To:</source>
        <translation>পর্যন্ত:</translation>
    </message>
    <message id="mainWin.kAllBooks">
        <source>All books</source>
        <translation>সকল পুস্তক</translation>
    </message>
    <message id="mainWin.kOT">
        <source>Old Testament</source>
        <translation>পুরাতন নিয়ম</translation>
    </message>
    <message id="mainWin.kNT">
        <source>New Testament</source>
        <translation>নূতন নিয়ম</translation>
    </message>
    <message id="mainWin.kSelBooks">
        <source>Selected books: </source>
        <translation>নির্বাচিত পুস্তক: </translation>
    </message>
    <message id="mainWin.kRef">
        <source>Ref.</source>
        <translation>সূত্র</translation>
    </message>
    <message id="mainWin.kOccur">
        <source> verses</source>
        <translation> পদ</translation>
    </message>
    <message id="mainWin.kOccurOne">
        <source> verse</source>
        <translation> পদ</translation>
    </message>
    <message id="mainWin.kText">
        <source>Selected Verse</source>
        <translation>নির্বাচিত পদ</translation>
    </message>
    <message id="mainWin.kNotes">
        <source>Critical Apparatus</source>
        <translation>সমালোচনামূলক টীকা</translation>
    </message>
    <message id="mainWin.kCntrClick">
        <source>(right-click, or equivalent, ‘Apparatus’ text for options)</source>
        <translation>(বিকল্পগুলির জন্য ‘সমালোচনামূলক টীকা’ লেখাটিতে ডান-ক্লিক বা তার সমতুল্য কিছু করুন)</translation>
    </message>
    <message id="mainWin.KRefs">
        <source>Related texts</source>
        <translation>সম্পর্কিত পাঠ</translation>
    </message>
    <message id="mainWin.kShowNotes">
        <source>Biblical notes</source>
        <translation>বাইবেল-টীকা</translation>
    </message>
    <message id="mainWin.kShowTheoWords">
        <source>Theological words</source>
        <translation>ঐশতাত্ত্বিক শব্দ</translation>
    </message>
    <message id="mainWin.kOriginalTxtExpl">
        <source>To view also the text of additional ancient versions (LXX, Targum etc.) go to Preferences &gt; Ancient Versions</source>
        <translation>অন্যান্য প্রাচীন অনুবাদের (LXX, তার্গুম ইত্যাদি) পাঠও দেখতে চাইলে পছন্দসমূহ &gt; প্রাচীন অনুবাদসমূহ অংশে যান</translation>
    </message>
    <message id="mainWin.kSearch">
        <source>Search Ref.</source>
        <translation>সূত্র খুঁজুন</translation>
    </message>
    <message id="mainWin.kEntireBook">
        <source>Entire book</source>
        <translation>সম্পূর্ণ পুস্তক</translation>
    </message>
    <message id="mainWin.kRelatedMap">
        <source>Book-related map</source>
        <translation>পুস্তক-সংশ্লিষ্ট মানচিত্র</translation>
    </message>
    <message id="mainWin.kCreateAudio">
        <source>Create Audio file</source>
        <translation>অডিও ফাইল তৈরি করুন</translation>
    </message>
    <message id="mainWin.kCreateAudioExpl">
        <source>It creates audio file of the selected book.</source>
        <translation>নির্বাচিত পুস্তকের অডিও ফাইল তৈরি করে।</translation>
    </message>
    <message id="mainWin.kSearchW">
        <source>Search Words</source>
        <translation>শব্দ খুঁজুন</translation>
    </message>
    <message id="mainWin.kAndOr">
        <source>Verses must contain all words</source>
        <translation>পদে সব শব্দ থাকতে হবে</translation>
    </message>
    <message id="mainWin.kFilterContain">
        <source>Contains</source>
        <translation>অন্তর্ভুক্ত</translation>
    </message>
    <message id="mainWin.kFilterStart">
        <source>Starts With</source>
        <translation>দিয়ে শুরু</translation>
    </message>
    <message id="mainWin.kFilterFull">
        <source>Full Word</source>
        <translation>পূর্ণ শব্দ</translation>
    </message>
    <message id="mainWin.kPartSearch">
        <source>Partial Search</source>
        <translation>আংশিক অনুসন্ধান</translation>
    </message>
    <message id="mainWin.kFullSearch">
        <source>Full Search</source>
        <translation>পূর্ণ অনুসন্ধান</translation>
    </message>
    <message id="mainWin.kFew">
        <source>Similar passages </source>
        <translation>সদৃশ অংশ </translation>
    </message>
    <message id="mainWin.kAll">
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message id="mainWin.kOtherVers">
        <source>Other versions (LXX, Jerome…)</source>
        <translation>অন্যান্য অনুবাদ (LXX, জেরোম…)</translation>
    </message>
    <message id="mainWin.kSetConc">
        <source>Compile</source>
        <translation>সংকলন</translation>
    </message>
    <message id="mainWin.kSelFromList">
        <source>Compile a concordance of the selected rows.</source>
        <translation>নির্বাচিত সারিগুলির শব্দসূচি সংকলন করুন।</translation>
    </message>
    <message id="mainWin.kOutput">
        <source>Output options</source>
        <translation>ফলাফলের বিকল্প</translation>
    </message>
    <message id="mainWin.kRefOnly">
        <source>References only</source>
        <translation>শুধু সূত্র</translation>
    </message>
    <message id="mainWin.kRefTxt">
        <source>References &amp;&amp; Text</source>
        <translation>সূত্র &amp;&amp; পাঠ</translation>
    </message>
    <message id="mainWin.kBanglaOutput">
        <source>Always Bangla</source>
        <translation>সর্বদা বাংলা</translation>
    </message>
    <message id="mainWin.kOutputExpl">
        <source>(multi concord. only)</source>
        <translation>(কেবল বহু-শব্দ শব্দসূচি)</translation>
    </message>
    <message id="mainWin.kRefTxtShort">
        <source>Shorten text</source>
        <translation>পাঠ সংক্ষিপ্ত করুন</translation>
    </message>
    <message id="mainWin.kWordsBefore">
        <source>Words before:</source>
        <translation>আগের শব্দ:</translation>
    </message>
    <message id="mainWin.kAfter">
        <source>after:</source>
        <translation>পরের:</translation>
    </message>
    <message id="mainWin.kLooseConc">
        <source>Changing interface (‘View’ menu) the list of concordances (below, right) will be reset to zero.</source>
        <translation>ইন্টারফেস পরিবর্তন করলে (‘প্রদর্শন’ মেনু) শব্দসূচির তালিকা (নিচে, ডানে) মুছে গিয়ে শূন্য থেকে শুরু হবে।</translation>
    </message>
    <message id="mainWin.kIntro">
        <source>Intoduction to the books</source>
        <translation>পুস্তকের ভূমিকা</translation>
    </message>
    <message id="mainWin.kIntroUser">
        <source>User’s introductions</source>
        <translation>ব্যবহারকারীর ভূমিকা</translation>
    </message>
    <message id="mainWin.kBiblNotes">
        <source>Biblical notes</source>
        <translation>বাইবেল-টীকা</translation>
    </message>
    <message id="mainWin.kBiblNotesUser">
        <source>User’s biblical notes</source>
        <translation>ব্যবহারকারীর বাইবেল-টীকা</translation>
    </message>
    <message id="mainWin.kTheo">
        <source>Theological terms</source>
        <translation>ঐশতাত্ত্বিক পরিভাষা</translation>
    </message>
    <message id="mainWin.kTheoUser">
        <source>User’s theological terms</source>
        <translation>ব্যবহারকারীর ঐশতাত্ত্বিক পরিভাষা</translation>
    </message>
    <message id="mainWin.kCreateUser">
        <source>Create your own Introductions, Biblical notes and Theological Terms selecting the relevant menu in the Utility menu.</source>
        <translation>সরঞ্জাম মেনুর সংশ্লিষ্ট আইটেমটি বেছে নিয়ে নিজের ভূমিকা, বাইবেল-টীকা ও ঐশতাত্ত্বিক পরিভাষা তৈরি করুন।</translation>
    </message>
    <message id="mainWin.kShortLXX">
        <source>LXX </source>
        <translation>LXX </translation>
    </message>
    <message id="mainWin.kShortOnkelos">
        <source>Targum Onkelos </source>
        <translation>তার্গুম অঙ্কেলোস </translation>
    </message>
    <message id="mainWin.kShortNeophiti">
        <source>Targum Neophiti </source>
        <translation>তার্গুম নেওফিতি </translation>
    </message>
    <message id="mainWin.kShortJonathan">
        <source>Targum Jonathan </source>
        <translation>তার্গুম যোনাথান </translation>
    </message>
    <message id="mainWin.kTargum">
        <source>[Targum </source>
        <translation>[তার্গুম </translation>
    </message>
    <message id="mainWin.kShortVulgata">
        <source>Jerome </source>
        <translation>জেরোম </translation>
    </message>
    <message id="mainWin.kShortPeshitta">
        <source>Peshitta </source>
        <translation>পেশিত্তা </translation>
    </message>
    <message id="mainWin.kLookupBibleHube">
        <source> in Bible Hube</source>
        <translation> Bible Hub-এ</translation>
    </message>
    <message id="mainWin.kPerseus">
        <source> in Greek Dict.</source>
        <translation> গ্রিক অভিধানে</translation>
    </message>
    <message id="mainWin.kPerseusLatin">
        <source> in Latin Dict.</source>
        <translation> লাতিন অভিধানে</translation>
    </message>
    <message id="mainWin.kTot">
        <source>Tot: </source>
        <translation>মোট: </translation>
    </message>
    <message id="mainWin.kNotFound">
        <source>Invalid reference.</source>
        <translation>সূত্রটি সঠিক নয়।</translation>
    </message>
    <message id="mainWin.kNoMsg">
        <source>There isn’t yet any theological word entered by the user.</source>
        <translation>ব্যবহারকারী এখনও কোনো ঐশতাত্ত্বিক শব্দ যোগ করেননি।</translation>
    </message>
    <message id="mainWin.kNoMsgExpl">
        <source>You create a new entry selecting the Utilities &gt; Theological Terms Editor menu.</source>
        <translation>নতুন ভুক্তি তৈরি করতে সরঞ্জাম &gt; ঐশতাত্ত্বিক পরিভাষা সম্পাদক মেনুটি বেছে নিন।</translation>
    </message>
    <message id="mainWin.kNoTheo">
        <source>There isn’t any user-created theological term to export.</source>
        <translation>রপ্তানি করার মতো ব্যবহারকারীর তৈরি কোনো ঐশতাত্ত্বিক পরিভাষা নেই।</translation>
    </message>
    <message id="mainWin.kNoNotes">
        <source>There isn’t any user-created note to export.</source>
        <translation>রপ্তানি করার মতো ব্যবহারকারীর তৈরি কোনো টীকা নেই।</translation>
    </message>
    <message id="mainWin.kNoNoteExpl">
        <source>You create a new biblical note selecting the Utilities &gt; Biblical Notes Editor menu.</source>
        <translation>নতুন বাইবেল-টীকা তৈরি করতে সরঞ্জাম &gt; বাইবেল-টীকা সম্পাদক মেনুটি বেছে নিন।</translation>
    </message>
    <message id="mainWin.kNoIntros">
        <source>There isn’t any user-created Introduction to export.</source>
        <translation>রপ্তানি করার মতো ব্যবহারকারীর তৈরি কোনো ভূমিকা নেই।</translation>
    </message>
    <message id="mainWin.kNoIntrosExpl">
        <source>You create a new Introduction selecting the Utilities &gt; Introductions Editor menu.</source>
        <translation>নতুন ভূমিকা তৈরি করতে সরঞ্জাম &gt; ভূমিকা সম্পাদক মেনুটি বেছে নিন।</translation>
    </message>
    <message id="mainWin.kNoImport">
        <source>There isn’t any new data to be imported.</source>
        <translation>আমদানি করার মতো নতুন কোনো তথ্য নেই।</translation>
    </message>
    <message id="mainWin.kAtLeastThree">
        <source>A word must consist of at least three characters.</source>
        <translation>একটি শব্দে অন্তত তিনটি বর্ণ থাকতে হবে।</translation>
    </message>
    <message id="mainWin.kCloseConcWin">
        <source>Please close the Concordance window before starting a new concordance.</source>
        <translation>নতুন শব্দসূচি শুরু করার আগে অনুগ্রহ করে শব্দসূচি উইন্ডোটি বন্ধ করুন।</translation>
    </message>
    <message id="mainWin.kCloseConcWinTwo">
        <source>Please close the Concordance window before switching to another pane.</source>
        <translation>অন্য পাতায় যাওয়ার আগে অনুগ্রহ করে শব্দসূচি উইন্ডোটি বন্ধ করুন।</translation>
    </message>
    <message id="mainWin.kNoWindows">
        <source>This funcion is not available on Windows systems.</source>
        <translation>এই সুবিধাটি উইন্ডোজ সিস্টেমে পাওয়া যায় না।</translation>
    </message>
    <message id="mainWin.kWelcomeWin">
        <source>Welcome!&#13;If you do not feel confortable with the English language, select ‘Bangla Interface’ in the View menu.</source>
        <translation>স্বাগতম!&#13;ইংরেজি ভাষায় স্বচ্ছন্দ বোধ না করলে ‘প্রদর্শন’ মেনুতে ‘বাংলা ইন্টারফেস’ বেছে নিন।</translation>
    </message>
    <message id="mainWin.kSelImp">
        <source>Select the file to be imported.</source>
        <translation>আমদানি করার ফাইলটি বেছে নিন।</translation>
    </message>
    <message id="mainWin.kWelcomeAll">
        <source>Versilo LB - DazorOvidiruv</source>
        <translation>Versilo LB - DazorOvidiruv</translation>
    </message>
    <message id="mainWin.kLoadingDB">
        <source>Loading Lanthorn Bible Database…</source>
        <translation>Lanthorn Bible-এর ডেটাবেস লোড হচ্ছে…</translation>
    </message>
    <message id="mainWin.kAlphaHelp">
        <source>Either type Bangla words/sentences and press Return/Enter, or click the ‘alphabet’ icon.</source>
        <translation>বাংলা শব্দ/বাক্য টাইপ করে Return/Enter চাপুন, অথবা ‘বর্ণমালা’ আইকনে ক্লিক করুন।</translation>
    </message>
    <message id="mainWin.kAlphaConcHelp">
        <source>Either type Bangla words and press Return/Enter, or click the ‘alphabet’ icon.</source>
        <translation>বাংলা শব্দ টাইপ করে Return/Enter চাপুন, অথবা ‘বর্ণমালা’ আইকনে ক্লিক করুন।</translation>
    </message>
    <message id="mainWin.kLatinForbidden">
        <source>Use a Bangla Unicode keyboard-layout.</source>
        <translation>বাংলা ইউনিকোড কি-বোর্ড লেআউট ব্যবহার করুন।</translation>
    </message>
    <message id="mainWin.kPunctuationForbidden">
        <source>Punctuation marks not allowed.</source>
        <translation>যতিচিহ্ন ব্যবহার করা যাবে না।</translation>
    </message>
    <message id="mainWin.kClickIntro">
        <source>Select the Utilities &gt; Introductions Editor menu to create your own introduction to </source>
        <translation>: এই পুস্তকের জন্য নিজের ভূমিকা তৈরি করতে সরঞ্জাম &gt; ভূমিকা সম্পাদক মেনুটি বেছে নিন </translation>
    </message>
    <message id="mainWin.kSynMsg">
        <source>In biblical studies, ‘Parallels’ refer to passages in a certain book that show considerable similarity to passages in the same book or in other books of the Bible; as such their number is rather considerable.&#13;• The first and second choices in the pane (OT: …) show only parallels that consist of more than a couple of verses. They are useful to study how a certain narration differs from a parallel narration; in fact, differences in parallel narrations usually point to different theological emphasis. For instance, the account of the death of Saul in the book of Samuel and in the book of Chronicles may seem more or less identical, yet you will notice that Chronicles offers a theological explanation for Saul’s death of which the book of Samuel says nothing.&#13;• Viewing ‘Old Testament in the New’, apart from statistical interests, you will be able to notice also how a Hebrew verse of the Old Testament was transmitted in the Greek version of the New Testament (that relied on the Greek Septuaginta). For instance, Isaiah 9:14 speaks of a young woman, while the Gospel speaks of a virgin.&#13;• When one of the ‘Gospels’ menu-items is selected and the ‘All’ button too is selected, you will be able to view not only parallel passages, but also a greater selection of facts, parables etc. that do not have parallels in other Gospels.</source>
        <translation>বাইবেল-অধ্যয়নে ‘সমান্তরাল অংশ’ বলতে বোঝায় কোনো পুস্তকের সেই অংশগুলিকে, যেগুলির সঙ্গে একই পুস্তকের বা বাইবেলের অন্যান্য পুস্তকের কোনো অংশের উল্লেখযোগ্য মিল রয়েছে; তাই এদের সংখ্যা বেশ বড়।&#13;• এই পাতার প্রথম ও দ্বিতীয় বিকল্প (পুরাতন নিয়ম: …) কেবল সেই সমান্তরাল অংশগুলি দেখায়, যেগুলি দু-একটির বেশি পদ নিয়ে গঠিত। কোনো বিবরণ তার সমান্তরাল বিবরণ থেকে কীভাবে আলাদা, তা অধ্যয়নের জন্য এগুলি উপযোগী; বস্তুত, সমান্তরাল বিবরণের পার্থক্য সাধারণত ভিন্ন ভিন্ন ঐশতাত্ত্বিক গুরুত্বের দিকে ইঙ্গিত করে। যেমন, শামুয়েল পুস্তকে ও বংশাবলি পুস্তকে সৌলের মৃত্যুর বিবরণ প্রায় একই রকম মনে হতে পারে, কিন্তু আপনি লক্ষ করবেন যে বংশাবলি সৌলের মৃত্যুর একটি ঐশতাত্ত্বিক ব্যাখ্যা দেয়, যে বিষয়ে শামুয়েল পুস্তক কিছুই বলে না।&#13;• ‘নূতন নিয়মে পুরাতন নিয়ম’ দেখলে পরিসংখ্যানগত আগ্রহের বাইরেও আপনি লক্ষ করতে পারবেন, পুরাতন নিয়মের একটি হিব্রু পদ নূতন নিয়মের গ্রিক পাঠে (যা গ্রিক সেপ্টুয়াজিন্টের উপর নির্ভর করেছিল) কীভাবে সঞ্চারিত হয়েছে। যেমন, ইশাইয়া ৭:১৪ এক যুবতীর কথা বলে, অথচ সুসমাচার বলে এক কুমারীর কথা।&#13;• ‘সুসমাচার’ মেনু-আইটেমগুলির একটি বেছে নিয়ে ‘সব’ বোতামটিও বেছে নিলে আপনি কেবল সমান্তরাল অংশই নয়, বরং আরও অনেক ঘটনা, উপমা ইত্যাদিও দেখতে পাবেন, অন্যান্য সুসমাচারে যেগুলির কোনো সমান্তরাল নেই।</translation>
    </message>
    <message id="mainWin.kParalMsg">
        <source>The ‘Parallels’ pane offers a variety of similar passages in different books of the Bible. The main usefulness of this particular pane is that it allows to search for any other passages that did not turn up in the ‘Parallel’ pane.</source>
        <translation>‘সমান্তরাল অংশ’ পাতায় বাইবেলের বিভিন্ন পুস্তকের নানা সদৃশ অংশ পাওয়া যায়। এই পাতার প্রধান উপযোগিতা হলো, ‘সমান্তরাল অংশ’ পাতায় আসেনি এমন যেকোনো অংশ এখানে খুঁজে দেখা যায়।</translation>
    </message>
    <message id="mainWin.kConcLongHelp">
        <source>• Manual concordance: add only one word in the text-field either typing it or clicking the ‘অ-হ’ icon. Clicking ‘Start’, the ‘Ref.’ box in the main window (bottom-left) will be populated by biblical references: after deleting possible unnecessary references pressing the Delete key, and selecting all or part of the list-content, click the ‘Compile’ button (top of the Ref. box).
• Multi concordance: add more than one word. Clicking ‘Start’, the concordance will appear in a new window for possible editing; it will be possible to save it as a text file.
• By default, the filter sets to ‘Starts With’, but you may decide to apply a different one.
• Check the ‘Always Bangla’ box when compiling a multi concordance you wish to have the output file in Bangla irrespective of the interface language.
• When the ‘References &amp; Text’ options is chosen, the output is always in Bangla.</source>
        <translation>• ম্যানুয়াল শব্দসূচি: লেখার ঘরে কেবল একটি শব্দ যোগ করুন, টাইপ করে অথবা ‘অ-হ’ আইকনে ক্লিক করে। ‘শুরু’ বোতামে ক্লিক করলে মূল উইন্ডোর ‘সূত্র’ বাক্সটি (নিচে বাঁয়ে) বাইবেলের সূত্রে ভরে যাবে: Delete কী চেপে অপ্রয়োজনীয় সূত্রগুলি মুছে ফেলার পর তালিকার সবটা বা কিছু অংশ নির্বাচন করে ‘সংকলন’ বোতামে (সূত্র বাক্সের উপরে) ক্লিক করুন।
• বহু-শব্দ শব্দসূচি: একাধিক শব্দ যোগ করুন। ‘শুরু’ বোতামে ক্লিক করলে শব্দসূচিটি সম্পাদনার সুযোগসহ একটি নতুন উইন্ডোতে দেখা যাবে; একে টেক্সট ফাইল হিসেবে সংরক্ষণ করা যাবে।
• স্বাভাবিকভাবে ফিল্টারটি ‘দিয়ে শুরু’-তে থাকে, তবে আপনি অন্য কোনোটি বেছে নিতে পারেন।
• বহু-শব্দ শব্দসূচি সংকলনের সময় ইন্টারফেসের ভাষা যা-ই হোক, ফলাফলের ফাইলটি বাংলায় পেতে চাইলে ‘সর্বদা বাংলা’ বাক্সে টিক দিন।
• ‘সূত্র &amp; পাঠ’ বিকল্পটি বেছে নিলে ফলাফল সবসময় বাংলায় হয়।</translation>
    </message>
    <message id="Titbits.kFile">
        <source>&amp;File</source>
        <translation>ফাইল (&amp;F)</translation>
    </message>
    <message id="Titbits.kClose">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="Titbits.kSave">
        <source>Save…</source>
        <translation>সংরক্ষণ করুন…</translation>
    </message>
    <message id="Titbits.kImport">
        <source>Import</source>
        <translation>আমদানি</translation>
    </message>
    <message id="Titbits.kExport">
        <source>Export</source>
        <translation>রপ্তানি</translation>
    </message>
    <message id="Titbits.kImpIntro">
        <source>Introductions…</source>
        <translation>ভূমিকা…</translation>
    </message>
    <message id="Titbits.kImpNotes">
        <source>Biblical Notes…</source>
        <translation>বাইবেল-টীকা…</translation>
    </message>
    <message id="Titbits.kImpTheo">
        <source>Theological Terms…</source>
        <translation>ঐশতাত্ত্বিক পরিভাষা…</translation>
    </message>
    <message id="Titbits.kFileQuit">
        <source>E&amp;xit</source>
        <translation>প্রস্থান (&amp;X)</translation>
    </message>
    <message id="Titbits.kEdit">
        <source>&amp;Edit</source>
        <translation>সম্পাদনা (&amp;E)</translation>
    </message>
    <message id="Titbits.kCut">
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;T)</translation>
    </message>
    <message id="Titbits.kCopy">
        <source>&amp;Copy</source>
        <translation>অনুলিপি করুন (&amp;C)</translation>
    </message>
    <message id="Titbits.kPaste">
        <source>&amp;Paste</source>
        <translation>আটকান (&amp;P)</translation>
    </message>
    <message id="Titbits.kEditClear">
        <source>&amp;Delete</source>
        <translation>মুছুন (&amp;D)</translation>
    </message>
    <message id="Titbits.kSelAll">
        <source>Select &amp;All</source>
        <translation>সব নির্বাচন করুন (&amp;A)</translation>
    </message>
    <message id="Titbits.kCreateNote">
        <source>Create biblical note</source>
        <translation>বাইবেল-টীকা তৈরি করুন</translation>
    </message>
    <message id="Titbits.kPrefs">
        <source>Options…</source>
        <translation>পছন্দসমূহ…</translation>
    </message>
    <message id="Titbits.kFont">
        <source>Font</source>
        <translation>ফন্ট</translation>
    </message>
    <message id="Titbits.kBigger">
        <source>Bigger</source>
        <translation>বড়</translation>
    </message>
    <message id="Titbits.kSmaller">
        <source>Smaller</source>
        <translation>ছোট</translation>
    </message>
    <message id="Titbits.kkMinus">
        <source>Cntl+shift+J</source>
        <translation>Cntl+shift+J</translation>
    </message>
    <message id="Titbits.kBold">
        <source>Bold</source>
        <translation>গাঢ়</translation>
    </message>
    <message id="Titbits.kView">
        <source>View </source>
        <translation>প্রদর্শন </translation>
    </message>
    <message id="Titbits.kBanglaInterf">
        <source>Bangla Interface</source>
        <translation>বাংলা ইন্টারফেস</translation>
    </message>
    <message id="Titbits.kDefault">
        <source>Default Interface</source>
        <translation>পূর্বনির্ধারিত ইন্টারফেস</translation>
    </message>
    <message id="Titbits.kHideBar">
        <source>Hide Toolbar</source>
        <translation>টুলবার লুকান</translation>
    </message>
    <message id="Titbits.kShowBar">
        <source>Show Toolbar</source>
        <translation>টুলবার দেখান</translation>
    </message>
    <message id="Titbits.kUtility">
        <source>Utility</source>
        <translation>সরঞ্জাম</translation>
    </message>
    <message id="Titbits.kBooksName">
        <source>Books of the Bible</source>
        <translation>বাইবেলের পুস্তকসমূহ</translation>
    </message>
    <message id="Titbits.kInserter">
        <source>Bangla Word List</source>
        <translation>বাংলা শব্দতালিকা</translation>
    </message>
    <message id="Titbits.kAlphaShow">
        <source>Character Map</source>
        <translation>অক্ষর-মানচিত্র</translation>
    </message>
    <message id="Titbits.kIntroEditor">
        <source>Introductions Editor</source>
        <translation>ভূমিকা সম্পাদক</translation>
    </message>
    <message id="Titbits.kEditorNotes">
        <source>Biblical Notes Editor</source>
        <translation>বাইবেল-টীকা সম্পাদক</translation>
    </message>
    <message id="Titbits.kEditors">
        <source>Theological Terms Editor</source>
        <translation>ঐশতাত্ত্বিক পরিভাষা সম্পাদক</translation>
    </message>
    <message id="Titbits.kPict">
        <source>Maps &amp;&amp; Pictures</source>
        <translation>মানচিত্র &amp;&amp; ছবি</translation>
    </message>
    <message id="Titbits.kBibleVersions">
        <source>Ancient Versions</source>
        <translation>প্রাচীন অনুবাদসমূহ</translation>
    </message>
    <message id="Titbits.kStatistics">
        <source>Statistics</source>
        <translation>পরিসংখ্যান</translation>
    </message>
    <message id="Titbits.kHebrewMenu">
        <source>Sources &amp;&amp; Translation</source>
        <translation>উৎস &amp;&amp; অনুবাদ</translation>
    </message>
    <message id="Titbits.kMonthsTitle">
        <source>Name of Months in the OT</source>
        <translation>পুরাতন নিয়মে মাসের নাম</translation>
    </message>
    <message id="Titbits.kWindow">
        <source>Utilities</source>
        <translation>সরঞ্জাম</translation>
    </message>
    <message id="Titbits.kHelp">
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message id="Titbits.kAboutApp">
        <source>&amp;About Versilo LB</source>
        <translation>Versilo LB সম্পর্কে (&amp;A)</translation>
    </message>
    <message id="Titbits.kCheckUp">
        <source>Check for &amp;Updates…</source>
        <translation>হালনাগাদ খুঁজুন (&amp;U)…</translation>
    </message>
    <message id="Titbits.kSearchByRef">
        <source>Search by Reference</source>
        <translation>সূত্র দিয়ে অনুসন্ধান</translation>
    </message>
    <message id="Titbits.kSearchByWord">
        <source>Search by Word(s)</source>
        <translation>শব্দ দিয়ে অনুসন্ধান</translation>
    </message>
    <message id="Titbits.kSearchByTopics">
        <source>Search by Topics</source>
        <translation>বিষয় দিয়ে অনুসন্ধান</translation>
    </message>
    <message id="Titbits.kSearchComp">
        <source>Search-Compare</source>
        <translation>অনুসন্ধান ও তুলনা</translation>
    </message>
    <message id="Titbits.kSynopsis">
        <source>Parallels</source>
        <translation>সমান্তরাল অংশ</translation>
    </message>
    <message id="Titbits.kConc">
        <source>Concordance</source>
        <translation>শব্দসূচি</translation>
    </message>
    <message id="Titbits.kOther">
        <source>Biblical Aids</source>
        <translation>বাইবেল-সহায়িকা</translation>
    </message>
    <message id="Titbits.kSpeechMenu">
        <source>Speech</source>
        <translation>উচ্চস্বরে পাঠ</translation>
    </message>
    <message id="Titbits.kStartSpeech">
        <source>Start Reading</source>
        <translation>পাঠ শুরু করুন</translation>
    </message>
    <message id="Titbits.kStopSpeech">
        <source>Stop Reading</source>
        <translation>পাঠ থামান</translation>
    </message>
    <message id="Titbits.kStartSpeechSave">
        <source></source>
        <translation>পাঠ অডিও ফাইলে সংরক্ষণ…</translation>
    </message>
    <message id="Titbits.kNoVoiceAv">
        <source>Voice not available</source>
        <translation>কণ্ঠস্বর পাওয়া যাচ্ছে না</translation>
    </message>
    <message id="Titbits.kNoSpeechEngine">
        <source>

Reading aloud is not available: no speech engine was found on this system.</source>
        <translation>

পড়ে শোনানোর ব্যবস্থা নেই: এই সিস্টেমে কোনো স্পিচ ইঞ্জিন পাওয়া যায়নি।</translation>
    </message>
    <message id="Titbits.kNoVoiceFor">
        <source>

No voice is installed for: </source>
        <translation>

এই ভাষাগুলোর জন্য কোনো কণ্ঠস্বর ইনস্টল করা নেই: </translation>
    </message>
    <message id="Titbits.kScriptBangla">
        <source>Bangla</source>
        <translation>বাংলা</translation>
    </message>
    <message id="Titbits.kScriptGreek">
        <source>Greek</source>
        <translation>গ্রিক</translation>
    </message>
    <message id="Titbits.kScriptHebrew">
        <source>Hebrew</source>
        <translation>হিব্রু</translation>
    </message>
    <message id="Titbits.kScriptLatin">
        <source>Latin</source>
        <translation>লাতিন</translation>
    </message>
    <message id="Titbits.kInserterHebrew">
        <source>Hebrew Word List</source>
        <translation>হিব্রু শব্দতালিকা</translation>
    </message>
    <message id="Titbits.kInserterGreek">
        <source>Greek Word List</source>
        <translation>গ্রিক শব্দতালিকা</translation>
    </message>
    <message id="Titbits.kInserterAramaic">
        <source>Aramaic Word List</source>
        <translation>আরামীয় শব্দতালিকা</translation>
    </message>
    <message id="Titbits.kInserterLatin">
        <source>Latin Word List</source>
        <translation>লাতিন শব্দতালিকা</translation>
    </message>
    <message id="Titbits.kInserterSyriac">
        <source>Syriac Word List</source>
        <translation>সিরীয় শব্দতালিকা</translation>
    </message>
    <message id="Titbits.kGeneral">
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message id="Titbits.kSpeech">
        <source>Text Reading</source>
        <translation>পাঠ শোনানো</translation>
    </message>
    <message id="Titbits.kUpdates">
        <source>Updates</source>
        <translation>হালনাগাদ</translation>
    </message>
    <message id="Titbits.kWritings">
        <source>Writings</source>
        <translation>লেখাবলি</translation>
    </message>
    <message id="Titbits.kHebrewLan">
        <source> (Hebrew)</source>
        <translation> (হিব্রু)</translation>
    </message>
    <message id="Titbits.kGreekLan">
        <source> (Greek)</source>
        <translation> (গ্রিক)</translation>
    </message>
    <message id="Titbits.kLatinLan">
        <source> (Latin)</source>
        <translation> (লাতিন)</translation>
    </message>
    <message id="Titbits.kSyrianLan">
        <source> (Syriac)</source>
        <translation> (সিরীয়)</translation>
    </message>
    <message id="Titbits.kStart">
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message id="Titbits.kBuildRefs">
        <source>Build references</source>
        <translation>সূত্র তৈরি করুন</translation>
    </message>
    <message id="Titbits.kOpenRefs">
        <source>Show references</source>
        <translation>সূত্র দেখান</translation>
    </message>
    <message id="Titbits.kZoomTxt">
        <source>Zoom text</source>
        <translation>পাঠ বড় করে দেখুন</translation>
    </message>
    <message id="Titbits.kDelAll">
        <source>Delete All</source>
        <translation>সব মুছুন</translation>
    </message>
    <message id="Titbits.kAlwaysTwo">
        <source>Entry in Bangla</source>
        <translation>বাংলায় ভুক্তি</translation>
    </message>
    <message id="Titbits.kShortNT">
        <source>New Test.</source>
        <translation>নূতন নিয়ম</translation>
    </message>
    <message id="Titbits.kOriginalTxt">
        <source>Original text </source>
        <translation>মূল পাঠ </translation>
    </message>
    <message id="Titbits.kWrongRef">
        <source>The text for the selected reference could not be found.</source>
        <translation>নির্বাচিত সূত্রের পাঠ পাওয়া যায়নি।</translation>
    </message>
    <message id="Titbits.kWrongRefExpl">
        <source>Please check whether the Book’s abbreviated name is correct, and see if such book contains the requested chapter and verses.</source>
        <translation>পুস্তকের সংক্ষিপ্ত নামটি সঠিক কিনা দেখুন, এবং সেই পুস্তকে চাওয়া অধ্যায় ও পদগুলি আছে কিনা যাচাই করুন।</translation>
    </message>
    <message id="Titbits.kWrongRefTwo">
        <source>The selected reference is not correct.</source>
        <translation>নির্বাচিত সূত্রটি সঠিক নয়।</translation>
    </message>
    <message id="Titbits.kWrongRefTwoExpl">
        <source>Correct references are as foolows: Jn 13:2-5, or Jn 14:2, 3, 6, or Jn 15:1-4, 7, 9.</source>
        <translation>সঠিক সূত্র লেখার নিয়ম এরকম: যোহন ১৩:২-৫, অথবা যোহন ১৪:২, ৩, ৬, অথবা যোহন ১৫:১-৪, ৭, ৯।</translation>
    </message>
    <message id="Titbits.kWrongBook">
        <source>The requested book could not be found.</source>
        <translation>চাওয়া পুস্তকটি পাওয়া যায়নি।</translation>
    </message>
    <message id="Titbits.kRefNotExist">
        <source> could not be found.</source>
        <translation> পাওয়া যায়নি।</translation>
    </message>
    <message id="Titbits.kRefNotExistExpl">
        <source>Check if the abbreviated name of the book, the chapter, and the verse really exist.</source>
        <translation>পুস্তকের সংক্ষিপ্ত নাম, অধ্যায় ও পদ সত্যিই আছে কিনা দেখুন।</translation>
    </message>
    <message id="Titbits.kNoRef">
        <source>There are‘nt references to be built.</source>
        <translation>তৈরি করার মতো কোনো সূত্র নেই।</translation>
    </message>
    <message id="Titbits.kNoRefExpl">
        <source>Click the Help button to get the relevant explanation.</source>
        <translation>সংশ্লিষ্ট ব্যাখ্যার জন্য ‘সাহায্য’ বোতামে ক্লিক করুন।</translation>
    </message>
    <message id="Titbits.kDeleteMsg">
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত আইটেম(গুলি) মুছে ফেলতে চান?</translation>
    </message>
    <message id="Titbits.kDeleteAllMsg">
        <source>Do you really want to delete all the item(s)?</source>
        <translation>আপনি কি সত্যিই সব আইটেম মুছে ফেলতে চান?</translation>
    </message>
    <message id="Titbits.kDeleteExpl">
        <source>Beware! The process is irreversible.</source>
        <translation>সাবধান! এই প্রক্রিয়া আর ফেরানো যাবে না।</translation>
    </message>
    <message id="Titbits.kDeleteStr">
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message id="Titbits.kAskModify">
        <source>Do you want to save the changes made to the present data?</source>
        <translation>বর্তমান তথ্যে করা পরিবর্তনগুলি কি সংরক্ষণ করতে চান?</translation>
    </message>
    <message id="Titbits.kkSave">
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message id="Titbits.kDontSave">
        <source>No</source>
        <translation>না</translation>
    </message>
    <message id="Titbits.kCancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="Titbits.kSelDest">
        <source>Select location where to export file.</source>
        <translation>ফাইলটি কোথায় রপ্তানি করা হবে, সেই স্থান বেছে নিন।</translation>
    </message>
    <message id="Titbits.kVoiceUsageHelpGeneral">
        <source>Click the icon to bring up Text-reading options.

</source>
        <translation>পাঠ শোনানোর বিকল্পগুলি দেখতে আইকনে ক্লিক করুন।

</translation>
    </message>
    <message id="Titbits.kVoiceUsageHelp">
        <source>About text-reading: part or the whole of Hebrew, Aramaic, Greek, Latin and Bangla texts can be selected in the usual ways: double-click to select a word, and triple-click to select a paragraph.
Then, start text-reading either through the Edit &gt; ‘Speech’ menu, or right-clicking (or equivalent) anywhere in the selected text.
With no selection, no voice will be available.</source>
        <translation>পাঠ শোনানো সম্পর্কে: হিব্রু, আরামীয়, গ্রিক, লাতিন ও বাংলা পাঠের অংশবিশেষ বা সম্পূর্ণটা স্বাভাবিক উপায়ে নির্বাচন করা যায়: একটি শব্দ নির্বাচন করতে ডাবল-ক্লিক, একটি অনুচ্ছেদ নির্বাচন করতে ট্রিপল-ক্লিক করুন।
তারপর সম্পাদনা &gt; ‘উচ্চস্বরে পাঠ’ মেনু দিয়ে, অথবা নির্বাচিত পাঠের যেকোনো স্থানে ডান-ক্লিক (বা তার সমতুল্য কিছু) করে পাঠ শোনানো শুরু করুন।
কিছু নির্বাচন করা না থাকলে কোনো কণ্ঠস্বর পাওয়া যাবে না।</translation>
    </message>
    <message id="Titbits.kMicrophoneHelpTag">
        <source>To make Hebrew, Greek etc. texts speakable, check the ‘</source>
        <translation>হিব্রু, গ্রিক ইত্যাদি পাঠ শোনার উপযোগী করতে ‘</translation>
    </message>
    <message id="Titbits.kMicrophoneTwoHelpTag">
        <source>’ box.</source>
        <translation>’ বাক্সে টিক দিন।</translation>
    </message>
    <message id="Titbits.kVoiceUsageVersion">
        <source>About text-reading: part or the whole of Hebrew, Aramaic, Greek, Latin and Bangla texts can be selected in the usual ways: double-click to select a word, triple-click to select a paragraph, ⌘A to select the whole text, manual selection to select a portion of text.
Then, start the process either through the Edit &gt; ‘Speech’ menu or right-clicking the text.
Whenever no text be selected, reading will start either from the beginning, or from the insertion point set with the mouse.</source>
        <translation>পাঠ শোনানো সম্পর্কে: হিব্রু, আরামীয়, গ্রিক, লাতিন ও বাংলা পাঠের অংশবিশেষ বা সম্পূর্ণটা স্বাভাবিক উপায়ে নির্বাচন করা যায়: একটি শব্দ নির্বাচন করতে ডাবল-ক্লিক, একটি অনুচ্ছেদ নির্বাচন করতে ট্রিপল-ক্লিক, সম্পূর্ণ পাঠ নির্বাচন করতে ⌘A, আর পাঠের কোনো অংশ নির্বাচন করতে মাউস দিয়ে টেনে নির্বাচন।
তারপর সম্পাদনা &gt; ‘উচ্চস্বরে পাঠ’ মেনু দিয়ে, অথবা পাঠে ডান-ক্লিক করে প্রক্রিয়াটি শুরু করুন।
কোনো পাঠ নির্বাচন করা না থাকলে পাঠ শুরু হবে একেবারে গোড়া থেকে, অথবা মাউস দিয়ে বসানো কার্সরের স্থান থেকে।</translation>
    </message>
    <message id="Titbits.kFirstRef">
        <source>The text-box below may contain references. References are easily detectable since they are blu-colored. To bring them up, click any of them; or, after right-clicking the text-box containing them, in the menu that will pop-up, select the group of references you wish to view.</source>
        <translation>নিচের লেখার ঘরে সূত্র থাকতে পারে। সূত্রগুলি সহজেই চেনা যায়, কারণ সেগুলি নীল রঙের। সেগুলি দেখতে যেকোনো একটিতে ক্লিক করুন; অথবা সূত্রযুক্ত লেখার ঘরে ডান-ক্লিক করার পর যে মেনুটি আসবে, তাতে আপনি যে সূত্রগুচ্ছ দেখতে চান তা বেছে নিন।</translation>
    </message>
    <message id="Titbits.kFirstRefSecond">
        <source>Besides references, right-clicking anywhere in the field below you can also examine the whole verse in Bible Hube, while right-clicking one selected Greek or Latin word you can view its analysis in a Greek or Latin dictionary.</source>
        <translation>সূত্র ছাড়াও, নিচের ঘরের যেকোনো স্থানে ডান-ক্লিক করে আপনি সম্পূর্ণ পদটি Bible Hub-এ পরীক্ষা করতে পারেন; আর নির্বাচিত একটি গ্রিক বা লাতিন শব্দে ডান-ক্লিক করে গ্রিক বা লাতিন অভিধানে তার বিশ্লেষণ দেখতে পারেন।</translation>
    </message>
    <message id="Titbits.kAlphaTag">
        <source>In the Character Map, select a Bangla Unicode font.</source>
        <translation>অক্ষর-মানচিত্রে একটি বাংলা ইউনিকোড ফন্ট বেছে নিন।</translation>
    </message>
    <message id="Titbits.kRefresh">
        <source>Resetting interface…</source>
        <translation>ইন্টারফেস নতুন করে সাজানো হচ্ছে…</translation>
    </message>
    <message id="mainWin.kOrvelsiteSoft">
        <source>https://en.wikipedia.org/wiki/Bible_software</source>
        <translation>https://en.wikipedia.org/wiki/Bible_software</translation>
    </message>
    <message id="mainWin.kTheolEngl">
        <source>Authority/1
Life eternal/2
Grace/3
Light - Darkness/19
Spirits (see Spirit ঘ)/13
Remnant/6
Anointing/38
Immortality - Death/99
Almsgiving/8
Miracle - Wonders - Portents/9
Fire/10
Vine/11
Commandment/12
Spirit - Spirits/13
Spiritual/14
Adam - Second Adam/40
Abba/16
Amen/17
Alleluia/18
Light/19
Waiting/61
Blessing/21
Wonders/9
Son of God/23
Eucharist/24
Bride/25
Korban/28
Passion/26
Virgin/27
Cross/29
Hour (the hour of Jesus)/30
Forgiveness/31
Cherubim/32
Christ - Messiah/92
Antichrist/34
Glory/35
Sign/36
Life/37
Son of David/39
Second Adam/40
Baptism/75
Angel/41
Body/42
Rightousness/43
Prophet/44
Name/45
Healing/46
Holiness/47
Portents/9
Circumcision/49
Hades/50
Descent to the dead/51
Cup/52
Sin/53
Easter/54
Father/16
Return-Second coming/67
Resurrection/57
Fulfillment/58
Image-Likeness/59
Vengeance/60
Hope/61
Elders/62
Lord/63
Fear of the Lord/64
Wrath of God/65
Servant of the Lord/66
Day of the Lord/67
Angel of the Lord/68
Desert/69
Expiation/70
Prayer/71
Apostle/72
Genealogy/73
Word/74
Baal/76
Judge/77
Law/78
Humility/79
Curse of destruction/80
Marriage/81
Conscience/82
Faith/83
Adultery/84
Love/85
Tongues/86
Loaves of offering/87
Church/88
Mediator/89
Repentance/90
Temple/91
Messiah/92
High Priest/93
Flesh/94
Head/95
Son of man/96
Redemption/97
Redeemer/98
Death/99
Shepherd/100
Lamb/101
Sacrifice/102
Priest/103
Blood/104
Mystery/105
King-Kingdom/106
Satan/107
Peace/108
Punishment - Wrath of God/65
Clean-Unclean/111
Rock/112
Truth/113
Covenant/114
Ark of the Covenant/115
Sabbath/109
Perfection/58
Creation/118
Gospel/117
Heaven/119
Freedom-Liberty/120
Heart/121</source>
        <translation>অধিকার/1
অনন্ত জীবন/2
অনুগ্রহ/3
আলো - অন্ধকার/19
আত্মাগণ (দেখুন আত্মা ঘ)/13
অবশিষ্টাংশ/6
অভিষেক/38
অমরত্ব - মৃত্যু/99
ভিক্ষাদান/8
অলৌকিক কাজ - আশ্চর্য কাজ - নিদর্শন/9
আগুন/10
আঙুরলতা/11
আজ্ঞা/12
আত্মা - আত্মাগণ/13
আধ্যাত্মিক/14
আদম - দ্বিতীয় আদম/40
আব্বা/16
আমেন/17
আল্লেলুইয়া/18
আলো/19
প্রতীক্ষা/61
আশীর্বাদ/21
আশ্চর্য কাজ/9
ঈশ্বরের পুত্র/23
এউখারিস্তিয়া/24
বধূ/25
কর্বান/28
যন্ত্রণাভোগ/26
কুমারী/27
ক্রুশ/29
ক্ষণ (যিশুর ক্ষণ)/30
ক্ষমা/31
খেরুবগণ/32
খ্রিষ্ট - মশীহ/92
খ্রিষ্টবৈরী/34
গৌরব/35
চিহ্ন/36
জীবন/37
দাউদ-সন্তান/39
দ্বিতীয় আদম/40
বাপ্তিস্ম/75
স্বর্গদূত/41
দেহ/42
ধর্মময়তা/43
নবী/44
নাম/45
নিরাময়/46
পবিত্রতা/47
নিদর্শন/9
পরিচ্ছেদন/49
পাতাল/50
পাতালে অবতরণ/51
পানপাত্র/52
পাপ/53
পাস্কা/54
পিতা/16
পুনরাগমন-দ্বিতীয় আগমন/67
পুনরুত্থান/57
পরিপূর্ণতা/58
প্রতিমূর্তি-সাদৃশ্য/59
প্রতিশোধ/60
আশা/61
প্রবীণগণ/62
প্রভু/63
প্রভুভয়/64
ঈশ্বরের ক্রোধ/65
প্রভুর সেবক/66
প্রভুর দিন/67
প্রভুর দূত/68
মরুপ্রান্তর/69
প্রায়শ্চিত্ত/70
প্রার্থনা/71
প্রেরিতদূত/72
বংশতালিকা/73
বাণী/74
বায়াল/76
বিচারক/77
বিধান/78
বিনম্রতা/79
বিনাশ-মানত/80
বিবাহ/81
বিবেক/82
বিশ্বাস/83
ব্যভিচার/84
ভালবাসা/85
পরভাষা/86
অর্পিত রুটি/87
মণ্ডলী/88
মধ্যস্থ/89
মনপরিবর্তন/90
মন্দির/91
মশীহ/92
মহাযাজক/93
মাংস/94
মস্তক/95
মানবপুত্র/96
মুক্তিকর্ম/97
মুক্তিদাতা/98
মৃত্যু/99
মেষপালক/100
মেষশাবক/101
যজ্ঞবলি/102
যাজক/103
রক্ত/104
রহস্য/105
রাজা-রাজ্য/106
শয়তান/107
শান্তি/108
শাস্তি - ঈশ্বরের ক্রোধ/65
শুচি-অশুচি/111
শৈল/112
সত্য/113
সন্ধি/114
সন্ধি-মঞ্জুষা/115
শাব্বাৎ/109
সিদ্ধতা/58
সৃষ্টি/118
সুসমাচার/117
স্বর্গ/119
স্বাধীনতা-মুক্তি/120
হৃদয়/121</translation>
    </message>
    <message id="mainWin.kChaptersEn">
        <source>1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21&#13;1:2:3:4&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36&#13;1:2:3:4:5:6:7:8:9:10&#13;1:2:3:4:5:6:7:8:9:10:11:12:13&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51:52:53:54:55:56:57:58:59:60:61:62:63:64:65:66:67:68:69:70:71:72:73:74:75:76:77:78:79:80:81:82:83:84:85:86:87:88:89:90:91:92:93:94:95:96:97:98:99:100:101:102:103:104:105:106:107:108:109:110:111:112:113:114:115:116:117:118:119:120:121:122:123:124:125:126:127:128:129:130:131:132:133:134:135:136:137:138:139:140:141:142:143:144:145:146:147:148:149:150&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31&#13;1:2:3:4:5:6:7:8:9:10:11:12&#13;1:2:3:4:5:6:7:8&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19&#13;0:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51:52:53:54:55:56:57:58:59:60:61:62:63:64:65:66&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51:52&#13;1:2:3:4:5&#13;1:2:3:4:5:6&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3:4&#13;1:2:3:4:5:6:7:8:9&#13;0&#13;1:2:3:4&#13;1:2:3:4:5:6:7&#13;1:2:3&#13;1:2:3&#13;1:2:3&#13;1:2&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13&#13;1:2:3:4:5:6&#13;1:2:3:4:5:6&#13;1:2:3:4&#13;1:2:3:4&#13;1:2:3:4:5&#13;1:2:3&#13;1:2:3:4:5:6&#13;1:2:3:4&#13;1:2:3&#13;0&#13;1:2:3:4:5:6:7:8:9:10:11:12:13&#13;1:2:3:4:5&#13;1:2:3:4:5&#13;1:2:3&#13;1:2:3:4:5&#13;0&#13;0&#13;0&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22</source>
        <translation>1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21&#13;1:2:3:4&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36&#13;1:2:3:4:5:6:7:8:9:10&#13;1:2:3:4:5:6:7:8:9:10:11:12:13&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51:52:53:54:55:56:57:58:59:60:61:62:63:64:65:66:67:68:69:70:71:72:73:74:75:76:77:78:79:80:81:82:83:84:85:86:87:88:89:90:91:92:93:94:95:96:97:98:99:100:101:102:103:104:105:106:107:108:109:110:111:112:113:114:115:116:117:118:119:120:121:122:123:124:125:126:127:128:129:130:131:132:133:134:135:136:137:138:139:140:141:142:143:144:145:146:147:148:149:150&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31&#13;1:2:3:4:5:6:7:8:9:10:11:12&#13;1:2:3:4:5:6:7:8&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19&#13;0:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51:52:53:54:55:56:57:58:59:60:61:62:63:64:65:66&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48:49:50:51:52&#13;1:2:3:4:5&#13;1:2:3:4:5:6&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44:45:46:47:48&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3:4&#13;1:2:3:4:5:6:7:8:9&#13;0&#13;1:2:3:4&#13;1:2:3:4:5:6:7&#13;1:2:3&#13;1:2:3&#13;1:2:3&#13;1:2&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14&#13;1:2:3&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16&#13;1:2:3:4:5:6:7:8:9:10:11:12:13&#13;1:2:3:4:5:6&#13;1:2:3:4:5:6&#13;1:2:3:4&#13;1:2:3:4&#13;1:2:3:4:5&#13;1:2:3&#13;1:2:3:4:5:6&#13;1:2:3:4&#13;1:2:3&#13;0&#13;1:2:3:4:5:6:7:8:9:10:11:12:13&#13;1:2:3:4:5&#13;1:2:3:4:5&#13;1:2:3&#13;1:2:3:4:5&#13;0&#13;0&#13;0&#13;1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22</translation>
    </message>
    <message id="Titbits.booksTagForHebrew">
        <source>Gn*Ex*Lv*Nb*Dt*Jos*Jg*1 S*2 S*1 K*2 K*Is*Jr*Ezk*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Ps*Jb*Pr*Rt*Sg*Qo*Lm*Est*Dn*Ezr*Ne*1 Ch*2 Ch*Gn*Es*Lv*Nm*Dt*Gs*Gdc*1 Sam*2 Sam*1 Re*2 Re*Is*Ger*Ez*Os*Gl*Am*Abd*Gio*Mic*Na*Ab*Sof*Ag*Zc*Ml*Sal*Gb*Pro*Rt*Ct*Qo*Lam*Est*Dn*Esd*Ne*1 Cr*2 Cr*আদি*যাত্রা*লেবীয়*গণনা*দ্বিঃবিঃ*যোশুয়া*বিচারক*১ শামু*২ শামু*১ রাজা*২ রাজা*ইশা*যেরে*এজে*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবা*জেফা*হগয়*জাখা*মালাখি*সাম*যোব*প্রবচন*রুথ*পরমগীত*উপ*বিলাপ*এস্থার*দা*এজরা*নেহে*১ বংশ*২ বংশ</source>
        <translation>Gn*Ex*Lv*Nb*Dt*Jos*Jg*1 S*2 S*1 K*2 K*Is*Jr*Ezk*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Ps*Jb*Pr*Rt*Sg*Qo*Lm*Est*Dn*Ezr*Ne*1 Ch*2 Ch*Gn*Es*Lv*Nm*Dt*Gs*Gdc*1 Sam*2 Sam*1 Re*2 Re*Is*Ger*Ez*Os*Gl*Am*Abd*Gio*Mic*Na*Ab*Sof*Ag*Zc*Ml*Sal*Gb*Pro*Rt*Ct*Qo*Lam*Est*Dn*Esd*Ne*1 Cr*2 Cr*আদি*যাত্রা*লেবীয়*গণনা*দ্বিঃবিঃ*যোশুয়া*বিচারক*১ শামু*২ শামু*১ রাজা*২ রাজা*ইশা*যেরে*এজে*হোশেয়া*যোয়েল*আমোস*ওবাদিয়া*যোনা*মিখা*নাহুম*হাবা*জেফা*হগয়*জাখা*মালাখি*সাম*যোব*প্রবচন*রুথ*পরমগীত*উপ*বিলাপ*এস্থার*দা*এজরা*নেহে*১ বংশ*২ বংশ</translation>
    </message>
    <message id="Titbits.booksTitleHebrew">
        <source>בראשית,שמות,ויקרא,במדבר,דברים,יהושוע,שופטים,שמואל א,שמואל ב,מלכים א,מלכים ב,ישעיהו,ירמיהו,יחזקאל,הושע,יואל,עמוס,עובדיה,יונה,מיכה,נחום,חבקוק,צפניה,חגיי,זכריה,מלאכי,תהילים,איוב,משלי,רות,שיר השירים,קוהלת,איכה,אסתר,דנייאל,עזרא,נחמיה,דברי הימים א,דברי הימים ב,בראשית,שמות,ויקרא,במדבר,דברים,יהושוע,שופטים,שמואל א,שמואל ב,מלכים א,מלכים ב,ישעיהו,ירמיהו,יחזקאל,הושע,יואל,עמוס,עובדיה,יונה,מיכה,נחום,חבקוק,צפניה,חגיי,זכריה,מלאכי,תהילים,איוב,משלי,רות,שיר השירים,קוהלת,איכה,אסתר,דנייאל,עזרא,נחמיה,דברי הימים א,דברי הימים ב,בראשית,שמות,ויקרא,במדבר,דברים,יהושוע,שופטים,שמואל א,שמואל ב,מלכים א,מלכים ב,ישעיהו,ירמיהו,יחזקאל,הושע,יואל,עמוס,עובדיה,יונה,מיכה,נחום,חבקוק,צפניה,חגיי,זכריה,מלאכי,תהילים,איוב,משלי,רות,שיר השירים,קוהלת,איכה,אסתר,דנייאל,עזרא,נחמיה,דברי הימים א,דברי הימים ב</source>
        <translation>בראשית,שמות,ויקרא,במדבר,דברים,יהושוע,שופטים,שמואל א,שמואל ב,מלכים א,מלכים ב,ישעיהו,ירמיהו,יחזקאל,הושע,יואל,עמוס,עובדיה,יונה,מיכה,נחום,חבקוק,צפניה,חגיי,זכריה,מלאכי,תהילים,איוב,משלי,רות,שיר השירים,קוהלת,איכה,אסתר,דנייאל,עזרא,נחמיה,דברי הימים א,דברי הימים ב,בראשית,שמות,ויקרא,במדבר,דברים,יהושוע,שופטים,שמואל א,שמואל ב,מלכים א,מלכים ב,ישעיהו,ירמיהו,יחזקאל,הושע,יואל,עמוס,עובדיה,יונה,מיכה,נחום,חבקוק,צפניה,חגיי,זכריה,מלאכי,תהילים,איוב,משלי,רות,שיר השירים,קוהלת,איכה,אסתר,דנייאל,עזרא,נחמיה,דברי הימים א,דברי הימים ב,בראשית,שמות,ויקרא,במדבר,דברים,יהושוע,שופטים,שמואל א,שמואל ב,מלכים א,מלכים ב,ישעיהו,ירמיהו,יחזקאל,הושע,יואל,עמוס,עובדיה,יונה,מיכה,נחום,חבקוק,צפניה,חגיי,זכריה,מלאכי,תהילים,איוב,משלי,רות,שיר השירים,קוהלת,איכה,אסתר,דנייאל,עזרא,נחמיה,דברי הימים א,דברי הימים ב</translation>
    </message>
    <message id="Titbits.booksTitleGreek">
        <source>ΓΕΝΕΣΙΣ*ΕΞΟΔΟΣ*ΛΕΥΙΤΙΚΟΝ*ΑΡΙΘΜΟΙ*ΔΕΥΤΕΡΟΝΟΜΙΟΝ*ΙΗΣΟΥΣ ΤΟΥ ΝΑΥΗ*ΚΡΙΤΑΙ*ΡΟΥΘ*Σαμουήλ, πρωθον, *Σαμουήλ, δευθερον, *Βασιλέων, πρωθον, *Βασιλέων, δευθερον, *Χρονικών, πρωθον, *Χρονικών, δευθερον, *ΕΣΔΡΑΣ*ΝΕΕΜΙΑΣ*ΤΩΒΙΤ*ΙΟΥΔΙΘ*ΕΣΘΗΡ*ΜΑΚΚΑΒΑΙΩΝ, πρωθον, *ΜΑΚΚΑΒΑΙΩΝ, δευθερον, *ΙΩΒ*ΨΑΛΜΟΙ*ΠΑΡΟΙΜΙΑΙ*ΕΚΚΛΗΣΙΑΣΤΗΣ*ΑΣΜΑ ΑΣΜΑΤΩΝ*ΣΟΦΙΑ*ΣΟΦΙΑ σειραχ*ΗΣΑΪΑΣ*ΙΕΡΕΜΙΑΣ*ΘΡΗΝΟΙ ΙΕΡΕΜΙΟΥ*ΒΑΡΟΥΧ*ΙΕΖΕΚΙΗΛ*ΔΑΝΙΗΛ*ΩΣΗΕ*ΙΩΗΛ*ΑΜΩΣ*ΟΒΔΙΟΥ*ΙΩΝΑΣ*ΜΙΧΑΙΑΣ*ΝΑΟΥΜ*ΑΜΒΑΚΟΥΜ*ΣΟΦΟΝΙΑΣ*ΑΓΓΑΙΟΣ*ΖΑΧΑΡΙΑΣ*ΜΑΛΑΧΙΑΣ*ΚΑΤΑ ΜΑΤΘΑΙΟΝ*ΚΑΤΑ ΜΑΡΚΟΝ*ΚΑΤΑ ΛΟΥΚΑΝ*ΚΑΤΑ ΙΩΑΝΝΗΝ*ΠΡΑΞΕΙΣ ΑΠΟΣΤΟΛΩΝ*ΠΡΟΣ ΡΩΜΑΙΟΥΣ*ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, *ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, δευθερη, *ΠΡΟΣ ΓΑΛΑΤΑΣ*ΠΡΟΣ ΕΦΕΣΙΟΥΣ*ΠΡΟΣ ΦΙΛΙΠΠΗΣΙΟΥΣ*ΠΡΟΣ ΚΟΛΟΣΣΑΕΙΣ*ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, πρωθη, *ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, δευθερη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, πρωθη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, δευθερη, *ΠΡΟΣ ΤΙΤΟΝ*ΠΡΟΣ ΦΙΛΗΜΟΝΑ*ΠΡΟΣ ΕΒΡΑΙΟΥΣ*ΙΑΚΩΒΟΥ*ΠΕΤΡΟΥ, πρωθη, *ΠΕΤΡΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, πρωθη, *ΙΩΑΝΝΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, τριτη, *ΙΟΥΔΑ*ΑΠΟΚΑΛΥΨΙΣ*ΓΕΝΕΣΙΣ*ΕΞΟΔΟΣ*ΛΕΥΙΤΙΚΟΝ*ΑΡΙΘΜΟΙ*ΔΕΥΤΕΡΟΝΟΜΙΟΝ*ΙΗΣΟΥΣ ΤΟΥ ΝΑΥΗ*ΚΡΙΤΑΙ*ΡΟΥΘ*Σαμουήλ, πρωθον, *Σαμουήλ, δευθερον, *Βασιλέων, πρωθον, *Βασιλέων, δευθερον, *Χρονικών, πρωθον, *Χρονικών, δευθερον, *ΕΣΔΡΑΣ*ΝΕΕΜΙΑΣ*ΤΩΒΙΤ*ΙΟΥΔΙΘ*ΕΣΘΗΡ*ΜΑΚΚΑΒΑΙΩΝ, πρωθον, *ΜΑΚΚΑΒΑΙΩΝ, δευθερον, *ΙΩΒ*ΨΑΛΜΟΙ*ΠΑΡΟΙΜΙΑΙ*ΕΚΚΛΗΣΙΑΣΤΗΣ*ΑΣΜΑ ΑΣΜΑΤΩΝ*ΣΟΦΙΑ*ΣΟΦΙΑ σειραχ*ΗΣΑΪΑΣ*ΙΕΡΕΜΙΑΣ*ΘΡΗΝΟΙ ΙΕΡΕΜΙΟΥ*ΒΑΡΟΥΧ*ΙΕΖΕΚΙΗΛ*ΔΑΝΙΗΛ*ΩΣΗΕ*ΙΩΗΛ*ΑΜΩΣ*ΟΒΔΙΟΥ*ΙΩΝΑΣ*ΜΙΧΑΙΑΣ*ΝΑΟΥΜ*ΑΜΒΑΚΟΥΜ*ΣΟΦΟΝΙΑΣ*ΑΓΓΑΙΟΣ*ΖΑΧΑΡΙΑΣ*ΜΑΛΑΧΙΑΣ*ΚΑΤΑ ΜΑΤΘΑΙΟΝ*ΚΑΤΑ ΜΑΡΚΟΝ*ΚΑΤΑ ΛΟΥΚΑΝ*ΚΑΤΑ ΙΩΑΝΝΗΝ*ΠΡΑΞΕΙΣ ΑΠΟΣΤΟΛΩΝ*ΠΡΟΣ ΡΩΜΑΙΟΥΣ*ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, *ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, δευθερη, *ΠΡΟΣ ΓΑΛΑΤΑΣ*ΠΡΟΣ ΕΦΕΣΙΟΥΣ*ΠΡΟΣ ΦΙΛΙΠΠΗΣΙΟΥΣ*ΠΡΟΣ ΚΟΛΟΣΣΑΕΙΣ*ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, πρωθη, *ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, δευθερη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, πρωθη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, δευθερη, *ΠΡΟΣ ΤΙΤΟΝ*ΠΡΟΣ ΦΙΛΗΜΟΝΑ*ΠΡΟΣ ΕΒΡΑΙΟΥΣ*ΙΑΚΩΒΟΥ*ΠΕΤΡΟΥ, πρωθη, *ΠΕΤΡΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, πρωθη, *ΙΩΑΝΝΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, τριτη, *ΙΟΥΔΑ*ΑΠΟΚΑΛΥΨΙΣ*ΓΕΝΕΣΙΣ*ΕΞΟΔΟΣ*ΛΕΥΙΤΙΚΟΝ*ΑΡΙΘΜΟΙ*ΔΕΥΤΕΡΟΝΟΜΙΟΝ*ΙΗΣΟΥΣ ΤΟΥ ΝΑΥΗ*ΚΡΙΤΑΙ*ΡΟΥΘ*Σαμουήλ, πρωθον, *Σαμουήλ, δευθερον, *Βασιλέων, πρωθον, *Βασιλέων, δευθερον, *Χρονικών, πρωθον, *Χρονικών, δευθερον, *ΕΣΔΡΑΣ*ΝΕΕΜΙΑΣ*ΤΩΒΙΤ*ΙΟΥΔΙΘ*ΕΣΘΗΡ*ΜΑΚΚΑΒΑΙΩΝ, πρωθον, *ΜΑΚΚΑΒΑΙΩΝ, δευθερον, *ΙΩΒ*ΨΑΛΜΟΙ*ΠΑΡΟΙΜΙΑΙ*ΕΚΚΛΗΣΙΑΣΤΗΣ*ΑΣΜΑ ΑΣΜΑΤΩΝ*ΣΟΦΙΑ*ΣΟΦΙΑ σειραχ*ΗΣΑΪΑΣ*ΙΕΡΕΜΙΑΣ*ΘΡΗΝΟΙ ΙΕΡΕΜΙΟΥ*ΒΑΡΟΥΧ*ΙΕΖΕΚΙΗΛ*ΔΑΝΙΗΛ*ΩΣΗΕ*ΙΩΗΛ*ΑΜΩΣ*ΟΒΔΙΟΥ*ΙΩΝΑΣ*ΜΙΧΑΙΑΣ*ΝΑΟΥΜ*ΑΜΒΑΚΟΥΜ*ΣΟΦΟΝΙΑΣ*ΑΓΓΑΙΟΣ*ΖΑΧΑΡΙΑΣ*ΜΑΛΑΧΙΑΣ*ΚΑΤΑ ΜΑΤΘΑΙΟΝ*ΚΑΤΑ ΜΑΡΚΟΝ*ΚΑΤΑ ΛΟΥΚΑΝ*ΚΑΤΑ ΙΩΑΝΝΗΝ*ΠΡΑΞΕΙΣ ΑΠΟΣΤΟΛΩΝ*ΠΡΟΣ ΡΩΜΑΙΟΥΣ*ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, *ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, δευθερη, *ΠΡΟΣ ΓΑΛΑΤΑΣ*ΠΡΟΣ ΕΦΕΣΙΟΥΣ*ΠΡΟΣ ΦΙΛΙΠΠΗΣΙΟΥΣ*ΠΡΟΣ ΚΟΛΟΣΣΑΕΙΣ*ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, πρωθη, *ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, δευθερη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, πρωθη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, δευθερη, *ΠΡΟΣ ΤΙΤΟΝ*ΠΡΟΣ ΦΙΛΗΜΟΝΑ*ΠΡΟΣ ΕΒΡΑΙΟΥΣ*ΙΑΚΩΒΟΥ*ΠΕΤΡΟΥ, πρωθη, *ΠΕΤΡΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, πρωθη, *ΙΩΑΝΝΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, τριτη, *ΙΟΥΔΑ*ΑΠΟΚΑΛΥΨΙΣ</source>
        <translation>ΓΕΝΕΣΙΣ*ΕΞΟΔΟΣ*ΛΕΥΙΤΙΚΟΝ*ΑΡΙΘΜΟΙ*ΔΕΥΤΕΡΟΝΟΜΙΟΝ*ΙΗΣΟΥΣ ΤΟΥ ΝΑΥΗ*ΚΡΙΤΑΙ*ΡΟΥΘ*Σαμουήλ, πρωθον, *Σαμουήλ, δευθερον, *Βασιλέων, πρωθον, *Βασιλέων, δευθερον, *Χρονικών, πρωθον, *Χρονικών, δευθερον, *ΕΣΔΡΑΣ*ΝΕΕΜΙΑΣ*ΤΩΒΙΤ*ΙΟΥΔΙΘ*ΕΣΘΗΡ*ΜΑΚΚΑΒΑΙΩΝ, πρωθον, *ΜΑΚΚΑΒΑΙΩΝ, δευθερον, *ΙΩΒ*ΨΑΛΜΟΙ*ΠΑΡΟΙΜΙΑΙ*ΕΚΚΛΗΣΙΑΣΤΗΣ*ΑΣΜΑ ΑΣΜΑΤΩΝ*ΣΟΦΙΑ*ΣΟΦΙΑ σειραχ*ΗΣΑΪΑΣ*ΙΕΡΕΜΙΑΣ*ΘΡΗΝΟΙ ΙΕΡΕΜΙΟΥ*ΒΑΡΟΥΧ*ΙΕΖΕΚΙΗΛ*ΔΑΝΙΗΛ*ΩΣΗΕ*ΙΩΗΛ*ΑΜΩΣ*ΟΒΔΙΟΥ*ΙΩΝΑΣ*ΜΙΧΑΙΑΣ*ΝΑΟΥΜ*ΑΜΒΑΚΟΥΜ*ΣΟΦΟΝΙΑΣ*ΑΓΓΑΙΟΣ*ΖΑΧΑΡΙΑΣ*ΜΑΛΑΧΙΑΣ*ΚΑΤΑ ΜΑΤΘΑΙΟΝ*ΚΑΤΑ ΜΑΡΚΟΝ*ΚΑΤΑ ΛΟΥΚΑΝ*ΚΑΤΑ ΙΩΑΝΝΗΝ*ΠΡΑΞΕΙΣ ΑΠΟΣΤΟΛΩΝ*ΠΡΟΣ ΡΩΜΑΙΟΥΣ*ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, *ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, δευθερη, *ΠΡΟΣ ΓΑΛΑΤΑΣ*ΠΡΟΣ ΕΦΕΣΙΟΥΣ*ΠΡΟΣ ΦΙΛΙΠΠΗΣΙΟΥΣ*ΠΡΟΣ ΚΟΛΟΣΣΑΕΙΣ*ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, πρωθη, *ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, δευθερη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, πρωθη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, δευθερη, *ΠΡΟΣ ΤΙΤΟΝ*ΠΡΟΣ ΦΙΛΗΜΟΝΑ*ΠΡΟΣ ΕΒΡΑΙΟΥΣ*ΙΑΚΩΒΟΥ*ΠΕΤΡΟΥ, πρωθη, *ΠΕΤΡΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, πρωθη, *ΙΩΑΝΝΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, τριτη, *ΙΟΥΔΑ*ΑΠΟΚΑΛΥΨΙΣ*ΓΕΝΕΣΙΣ*ΕΞΟΔΟΣ*ΛΕΥΙΤΙΚΟΝ*ΑΡΙΘΜΟΙ*ΔΕΥΤΕΡΟΝΟΜΙΟΝ*ΙΗΣΟΥΣ ΤΟΥ ΝΑΥΗ*ΚΡΙΤΑΙ*ΡΟΥΘ*Σαμουήλ, πρωθον, *Σαμουήλ, δευθερον, *Βασιλέων, πρωθον, *Βασιλέων, δευθερον, *Χρονικών, πρωθον, *Χρονικών, δευθερον, *ΕΣΔΡΑΣ*ΝΕΕΜΙΑΣ*ΤΩΒΙΤ*ΙΟΥΔΙΘ*ΕΣΘΗΡ*ΜΑΚΚΑΒΑΙΩΝ, πρωθον, *ΜΑΚΚΑΒΑΙΩΝ, δευθερον, *ΙΩΒ*ΨΑΛΜΟΙ*ΠΑΡΟΙΜΙΑΙ*ΕΚΚΛΗΣΙΑΣΤΗΣ*ΑΣΜΑ ΑΣΜΑΤΩΝ*ΣΟΦΙΑ*ΣΟΦΙΑ σειραχ*ΗΣΑΪΑΣ*ΙΕΡΕΜΙΑΣ*ΘΡΗΝΟΙ ΙΕΡΕΜΙΟΥ*ΒΑΡΟΥΧ*ΙΕΖΕΚΙΗΛ*ΔΑΝΙΗΛ*ΩΣΗΕ*ΙΩΗΛ*ΑΜΩΣ*ΟΒΔΙΟΥ*ΙΩΝΑΣ*ΜΙΧΑΙΑΣ*ΝΑΟΥΜ*ΑΜΒΑΚΟΥΜ*ΣΟΦΟΝΙΑΣ*ΑΓΓΑΙΟΣ*ΖΑΧΑΡΙΑΣ*ΜΑΛΑΧΙΑΣ*ΚΑΤΑ ΜΑΤΘΑΙΟΝ*ΚΑΤΑ ΜΑΡΚΟΝ*ΚΑΤΑ ΛΟΥΚΑΝ*ΚΑΤΑ ΙΩΑΝΝΗΝ*ΠΡΑΞΕΙΣ ΑΠΟΣΤΟΛΩΝ*ΠΡΟΣ ΡΩΜΑΙΟΥΣ*ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, *ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, δευθερη, *ΠΡΟΣ ΓΑΛΑΤΑΣ*ΠΡΟΣ ΕΦΕΣΙΟΥΣ*ΠΡΟΣ ΦΙΛΙΠΠΗΣΙΟΥΣ*ΠΡΟΣ ΚΟΛΟΣΣΑΕΙΣ*ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, πρωθη, *ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, δευθερη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, πρωθη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, δευθερη, *ΠΡΟΣ ΤΙΤΟΝ*ΠΡΟΣ ΦΙΛΗΜΟΝΑ*ΠΡΟΣ ΕΒΡΑΙΟΥΣ*ΙΑΚΩΒΟΥ*ΠΕΤΡΟΥ, πρωθη, *ΠΕΤΡΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, πρωθη, *ΙΩΑΝΝΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, τριτη, *ΙΟΥΔΑ*ΑΠΟΚΑΛΥΨΙΣ*ΓΕΝΕΣΙΣ*ΕΞΟΔΟΣ*ΛΕΥΙΤΙΚΟΝ*ΑΡΙΘΜΟΙ*ΔΕΥΤΕΡΟΝΟΜΙΟΝ*ΙΗΣΟΥΣ ΤΟΥ ΝΑΥΗ*ΚΡΙΤΑΙ*ΡΟΥΘ*Σαμουήλ, πρωθον, *Σαμουήλ, δευθερον, *Βασιλέων, πρωθον, *Βασιλέων, δευθερον, *Χρονικών, πρωθον, *Χρονικών, δευθερον, *ΕΣΔΡΑΣ*ΝΕΕΜΙΑΣ*ΤΩΒΙΤ*ΙΟΥΔΙΘ*ΕΣΘΗΡ*ΜΑΚΚΑΒΑΙΩΝ, πρωθον, *ΜΑΚΚΑΒΑΙΩΝ, δευθερον, *ΙΩΒ*ΨΑΛΜΟΙ*ΠΑΡΟΙΜΙΑΙ*ΕΚΚΛΗΣΙΑΣΤΗΣ*ΑΣΜΑ ΑΣΜΑΤΩΝ*ΣΟΦΙΑ*ΣΟΦΙΑ σειραχ*ΗΣΑΪΑΣ*ΙΕΡΕΜΙΑΣ*ΘΡΗΝΟΙ ΙΕΡΕΜΙΟΥ*ΒΑΡΟΥΧ*ΙΕΖΕΚΙΗΛ*ΔΑΝΙΗΛ*ΩΣΗΕ*ΙΩΗΛ*ΑΜΩΣ*ΟΒΔΙΟΥ*ΙΩΝΑΣ*ΜΙΧΑΙΑΣ*ΝΑΟΥΜ*ΑΜΒΑΚΟΥΜ*ΣΟΦΟΝΙΑΣ*ΑΓΓΑΙΟΣ*ΖΑΧΑΡΙΑΣ*ΜΑΛΑΧΙΑΣ*ΚΑΤΑ ΜΑΤΘΑΙΟΝ*ΚΑΤΑ ΜΑΡΚΟΝ*ΚΑΤΑ ΛΟΥΚΑΝ*ΚΑΤΑ ΙΩΑΝΝΗΝ*ΠΡΑΞΕΙΣ ΑΠΟΣΤΟΛΩΝ*ΠΡΟΣ ΡΩΜΑΙΟΥΣ*ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, *ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, δευθερη, *ΠΡΟΣ ΓΑΛΑΤΑΣ*ΠΡΟΣ ΕΦΕΣΙΟΥΣ*ΠΡΟΣ ΦΙΛΙΠΠΗΣΙΟΥΣ*ΠΡΟΣ ΚΟΛΟΣΣΑΕΙΣ*ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, πρωθη, *ΠΡΟΣ ΘΕΣΣΑΛΟΝΙΚΕΙΣ, δευθερη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, πρωθη, *ΠΡΟΣ ΤΙΜΟΘΕΟΝ, δευθερη, *ΠΡΟΣ ΤΙΤΟΝ*ΠΡΟΣ ΦΙΛΗΜΟΝΑ*ΠΡΟΣ ΕΒΡΑΙΟΥΣ*ΙΑΚΩΒΟΥ*ΠΕΤΡΟΥ, πρωθη, *ΠΕΤΡΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, πρωθη, *ΙΩΑΝΝΟΥ, δευθερη, *ΙΩΑΝΝΟΥ, τριτη, *ΙΟΥΔΑ*ΑΠΟΚΑΛΥΨΙΣ</translation>
    </message>
    <message id="Titbits.booksTitleLatin">
        <source>Genesis*Exodus*Leviticus*Numeri*Deuteronomium*Iosue*Iudicum*Ruth*liber Primus Samuelis*liber Secundus Samuelis*liber Primus Regum*liber Secundus Regum*liber Primus Paralipomenon*liber Secundus Paralipomenon*Esdrae*Nehemiae*Tobiae*Iudith*Esther*liber Primus Machabaeorum*liber Secundus Machabaeorum*Iob*Psalmi*Proverbia*Ecclesiastes*Canticum Canticorum*Sapientia*Ecclesiasticus*Isaias*Ieremias*Lamentationes*Baruch*Ezechiel*Daniel*Osee*Ioel*Amos*Abdias*Ionas*Michaeas*Nahum*Habacuc*Sophonias*Aggaeus*Zacharias*Malachias*Matthaeus*Marcus*Lucas*Ioannes*Actus Apostolorum*ad Romanos*Prima Ad Corinthios*Secunda Ad Corinthios*Ad Galatas*Ad Ephesios*Ad Philippenses*Ad Colossenses*Prima Ad Thessalonicenses*Secunda Ad Thessalonicenses*Prima ad Timotheum*Secunda ad Timotheum*Ad Titum*Ad Philemonem*Ad Hebræos*Iacobi*Prima Petri*Secunda Petri*Prima Ioannis*Secunda Ioannis*Tertia Ioannis*Iudae*Apocalypsis*Genesis*Exodus*Leviticus*Numeri*Deuteronomium*Iosue*Iudicum*Ruth*liber Primus Samuelis*liber Secundus Samuelis*liber Primus Regum*liber Secundus Regum*liber Primus Paralipomenon*liber Secundus Paralipomenon*Esdrae*Nehemiae*Tobiae*Iudith*Esther*liber Primus Machabaeorum*liber Secundus Machabaeorum*Iob*Psalmi*Proverbia*Ecclesiastes*Canticum Canticorum*Sapientia*Ecclesiasticus*Isaias*Ieremias*Lamentationes*Baruch*Ezechiel*Daniel*Osee*Ioel*Amos*Abdias*Ionas*Michaeas*Nahum*Habacuc*Sophonias*Aggaeus*Zacharias*Malachias*Matthaeus*Marcus*Lucas*Ioannes*Actus Apostolorum*ad Romanos*Prima Ad Corinthios*Secunda Ad Corinthios*Ad Galatas*Ad Ephesios*Ad Philippenses*Ad Colossenses*Prima Ad Thessalonicenses*Secunda Ad Thessalonicenses*Prima ad Timotheum*Secunda ad Timotheum*Ad Titum*Ad Philemonem*Ad Hebræos*Iacobi*Prima Petri*Secunda Petri*Prima Ioannis*Secunda Ioannis*Tertia Ioannis*Iudae*Apocalypsis*Genesis*Exodus*Leviticus*Numeri*Deuteronomium*Iosue*Iudicum*Ruth*liber Primus Samuelis*liber Secundus Samuelis*liber Primus Regum*liber Secundus Regum*liber Primus Paralipomenon*liber Secundus Paralipomenon*Esdrae*Nehemiae*Tobiae*Iudith*Esther*liber Primus Machabaeorum*liber Secundus Machabaeorum*Iob*Psalmi*Proverbia*Ecclesiastes*Canticum Canticorum*Sapientia*Ecclesiasticus*Isaias*Ieremias*Lamentationes*Baruch*Ezechiel*Daniel*Osee*Ioel*Amos*Abdias*Ionas*Michaeas*Nahum*Habacuc*Sophonias*Aggaeus*Zacharias*Malachias*Matthaeus*Marcus*Lucas*Ioannes*Actus Apostolorum*ad Romanos*Prima Ad Corinthios*Secunda Ad Corinthios*Ad Galatas*Ad Ephesios*Ad Philippenses*Ad Colossenses*Prima Ad Thessalonicenses*Secunda Ad Thessalonicenses*Prima ad Timotheum*Secunda ad Timotheum*Ad Titum*Ad Philemonem*Ad Hebræos*Iacobi*Prima Petri*Secunda Petri*Prima Ioannis*Secunda Ioannis*Tertia Ioannis*Iudae*Apocalypsis</source>
        <translation>Genesis*Exodus*Leviticus*Numeri*Deuteronomium*Iosue*Iudicum*Ruth*liber Primus Samuelis*liber Secundus Samuelis*liber Primus Regum*liber Secundus Regum*liber Primus Paralipomenon*liber Secundus Paralipomenon*Esdrae*Nehemiae*Tobiae*Iudith*Esther*liber Primus Machabaeorum*liber Secundus Machabaeorum*Iob*Psalmi*Proverbia*Ecclesiastes*Canticum Canticorum*Sapientia*Ecclesiasticus*Isaias*Ieremias*Lamentationes*Baruch*Ezechiel*Daniel*Osee*Ioel*Amos*Abdias*Ionas*Michaeas*Nahum*Habacuc*Sophonias*Aggaeus*Zacharias*Malachias*Matthaeus*Marcus*Lucas*Ioannes*Actus Apostolorum*ad Romanos*Prima Ad Corinthios*Secunda Ad Corinthios*Ad Galatas*Ad Ephesios*Ad Philippenses*Ad Colossenses*Prima Ad Thessalonicenses*Secunda Ad Thessalonicenses*Prima ad Timotheum*Secunda ad Timotheum*Ad Titum*Ad Philemonem*Ad Hebræos*Iacobi*Prima Petri*Secunda Petri*Prima Ioannis*Secunda Ioannis*Tertia Ioannis*Iudae*Apocalypsis*Genesis*Exodus*Leviticus*Numeri*Deuteronomium*Iosue*Iudicum*Ruth*liber Primus Samuelis*liber Secundus Samuelis*liber Primus Regum*liber Secundus Regum*liber Primus Paralipomenon*liber Secundus Paralipomenon*Esdrae*Nehemiae*Tobiae*Iudith*Esther*liber Primus Machabaeorum*liber Secundus Machabaeorum*Iob*Psalmi*Proverbia*Ecclesiastes*Canticum Canticorum*Sapientia*Ecclesiasticus*Isaias*Ieremias*Lamentationes*Baruch*Ezechiel*Daniel*Osee*Ioel*Amos*Abdias*Ionas*Michaeas*Nahum*Habacuc*Sophonias*Aggaeus*Zacharias*Malachias*Matthaeus*Marcus*Lucas*Ioannes*Actus Apostolorum*ad Romanos*Prima Ad Corinthios*Secunda Ad Corinthios*Ad Galatas*Ad Ephesios*Ad Philippenses*Ad Colossenses*Prima Ad Thessalonicenses*Secunda Ad Thessalonicenses*Prima ad Timotheum*Secunda ad Timotheum*Ad Titum*Ad Philemonem*Ad Hebræos*Iacobi*Prima Petri*Secunda Petri*Prima Ioannis*Secunda Ioannis*Tertia Ioannis*Iudae*Apocalypsis*Genesis*Exodus*Leviticus*Numeri*Deuteronomium*Iosue*Iudicum*Ruth*liber Primus Samuelis*liber Secundus Samuelis*liber Primus Regum*liber Secundus Regum*liber Primus Paralipomenon*liber Secundus Paralipomenon*Esdrae*Nehemiae*Tobiae*Iudith*Esther*liber Primus Machabaeorum*liber Secundus Machabaeorum*Iob*Psalmi*Proverbia*Ecclesiastes*Canticum Canticorum*Sapientia*Ecclesiasticus*Isaias*Ieremias*Lamentationes*Baruch*Ezechiel*Daniel*Osee*Ioel*Amos*Abdias*Ionas*Michaeas*Nahum*Habacuc*Sophonias*Aggaeus*Zacharias*Malachias*Matthaeus*Marcus*Lucas*Ioannes*Actus Apostolorum*ad Romanos*Prima Ad Corinthios*Secunda Ad Corinthios*Ad Galatas*Ad Ephesios*Ad Philippenses*Ad Colossenses*Prima Ad Thessalonicenses*Secunda Ad Thessalonicenses*Prima ad Timotheum*Secunda ad Timotheum*Ad Titum*Ad Philemonem*Ad Hebræos*Iacobi*Prima Petri*Secunda Petri*Prima Ioannis*Secunda Ioannis*Tertia Ioannis*Iudae*Apocalypsis</translation>
    </message>
    <message id="App.kkPlus">
        <source>Cntl+J</source>
        <translation>Cntl+J</translation>
    </message>
    <message id="App.kInstallAgain">
        <source></source>
        <translation>এই ফোল্ডার থেকে প্রোগ্রামটি চালানো যাবে না। অনুগ্রহ করে Versilo LB আবার ইনস্টল করুন, এমন একটি ফোল্ডারে যার নামে ১ অঙ্কটি নেই।</translation>
    </message>
    <message id="App.kOrvelTxt">
        <source>&lt;!DOCTYPE html&gt;
&lt;html&gt;&lt;head&gt;&lt;meta http-equiv="Content-Type" content="text/html; charset=UTF-8"&gt;
&lt;style&gt;
html, body { background: WhiteSmoke; font-size: 12.6px; line-height: 13.8px; color: black; margin: 5px; }
@media (prefers-color-scheme: dark) { html, body { background: DimGray; color: #ffffff; } a { color: cyan; } }
&lt;/style&gt;&lt;/head&gt;
&lt;body&gt;
&lt;p&gt;The Bangla text bundled with this copy of the program, with its introductions and notes, is sample text made for testing; it is not the translation of the Bible.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;The Aramaic targums are studied with the lexical work of the &lt;a href="https://cal.huc.edu/"&gt;Comprehensive Aramaic Lexicon&lt;/a&gt; project; the targum lines of this copy are short samples.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;The Hebrew text is that of the Open Scriptures Hebrew Bible (public domain) and the Greek New Testament that of the SBL Greek New Testament (CC BY 4.0, Society of Biblical Literature and Logos Bible Software); the other Hebrew, Aramaic, Greek, Syriac and Latin texts are public-domain sources listed under the Sources item of the menus.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</source>
        <translation>&lt;!DOCTYPE html&gt;
&lt;html&gt;&lt;head&gt;&lt;meta http-equiv="Content-Type" content="text/html; charset=UTF-8"&gt;
&lt;style&gt;
html, body { background: WhiteSmoke; font-size: 12.6px; line-height: 13.8px; color: black; margin: 5px; }
@media (prefers-color-scheme: dark) { html, body { background: DimGray; color: #ffffff; } a { color: cyan; } }
&lt;/style&gt;&lt;/head&gt;
&lt;body&gt;
&lt;p&gt;প্রোগ্রামের এই কপির সঙ্গে দেওয়া বাংলা পাঠ, তার ভূমিকা ও টীকা পরীক্ষার জন্য তৈরি নমুনা পাঠ; এটি বাইবেলের অনুবাদ নয়।&lt;/p&gt;&lt;br&gt;
&lt;p&gt;আরামীয় তার্গুমগুলি &lt;a href="https://cal.huc.edu/"&gt;Comprehensive Aramaic Lexicon&lt;/a&gt; প্রকল্পের অভিধানগত কাজের সাহায্যে অধ্যয়ন করা হয়; এই কপির তার্গুম পঙ্‌ক্তিগুলি সংক্ষিপ্ত নমুনা।&lt;/p&gt;&lt;br&gt;
&lt;p&gt;হিব্রু পাঠ Open Scriptures Hebrew Bible (পাবলিক ডোমেইন) এবং গ্রিক নূতন নিয়ম SBL Greek New Testament (CC BY 4.0, Society of Biblical Literature ও Logos Bible Software) থেকে নেওয়া; অন্যান্য হিব্রু, আরামীয়, গ্রিক, সিরীয় ও লাতিন পাঠ ইন্টারনেটের পাবলিক-ডোমেইন উৎস, যাদের তালিকা মেনুর উৎস অংশে আছে।&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message id="winMessage.kWait">
        <source>Loading texts…</source>
        <translation>পাঠ লোড হচ্ছে…</translation>
    </message>
    <message id="mainWin.kPrefsNotSaved">
        <source>The settings could not be saved.</source>
        <translation>সেটিংস সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message id="mainWin.kLoadFailed">
        <source>The Bible text could not be loaded.</source>
        <translation>বাইবেলের পাঠ লোড করা যায়নি।</translation>
    </message>
    <message id="refsHelpWin.introd">
        <source>Info</source>
        <translation>তথ্য</translation>
    </message>
    <message id="refsHelpWin.kRefsAbout">
        <source>References</source>
        <translation>সূত্রনির্দেশ</translation>
    </message>
    <message id="refsHelpWin.kExplFull">
        <source>• Introductions: create your own introductions to any biblical book. It will show up in the Biblical Aids pane of the main window.
• Biblical Notes: create your own commentary to any verse of the Bible. It will show up next to verses containing them.
• Theological Terms: create your own theological words. They will show up next to verses containing them.

• Introductions, notes and theological terms may be written in any language, even in mixed languages (for instance, inserting Hebrew, Greek etc. words in their special scripts).
• As for biblical references, click the ‘References’ button above.

• To send to somebody else your own introductions /biblical notes/theological terms, select File &gt; Export menu.
• To import into the application biblical introductions/notes/theological terms sent you by someone else, select File &gt; Import menu.</source>
        <translation>• ভূমিকা: বাইবেলের যেকোনো পুস্তকের জন্য নিজের ভূমিকা রচনা করুন। তা মূল উইন্ডোর বাইবেল-সহায়িকা অংশে দেখা যাবে।
• বাইবেল-টীকা: বাইবেলের যেকোনো পদের উপর নিজের ব্যাখ্যা রচনা করুন। সংশ্লিষ্ট পদগুলোর পাশে তা দেখা যাবে।
• ঐশতাত্ত্বিক পরিভাষা: নিজের ঐশতাত্ত্বিক শব্দাবলি তৈরি করুন। যে পদগুলোতে সেগুলো রয়েছে, সেই পদগুলোর পাশে সেগুলো দেখা যাবে।

• ভূমিকা, টীকা ও ঐশতাত্ত্বিক পরিভাষা যেকোনো ভাষায় লেখা যায়, এমনকি একাধিক ভাষা মিশিয়েও (যেমন, হিব্রু, গ্রিক ইত্যাদি ভাষার শব্দ সেগুলোর নিজস্ব লিপিতে সন্নিবেশ করে)।
• বাইবেলের সূত্রনির্দেশ সম্পর্কে জানতে উপরের ‘সূত্রনির্দেশ’ বোতামে ক্লিক করুন।

• নিজের রচিত ভূমিকা / বাইবেল-টীকা / ঐশতাত্ত্বিক পরিভাষা অন্য কাউকে পাঠাতে ফাইল &gt; রপ্তানি মেনু নির্বাচন করুন।
• অন্য কারও পাঠানো বাইবেল-ভূমিকা / টীকা / ঐশতাত্ত্বিক পরিভাষা এই প্রোগ্রামে আনতে ফাইল &gt; আমদানি মেনু নির্বাচন করুন।</translation>
    </message>
    <message id="refsHelpWin.kRefsHelp">
        <source>When writing your own entries, you may need adding references to particular books of the Bible. Following these instructions your references will be interactive:
• To be valid, references must be contained between brackets and consist of book-abbreviation, chapter and verse(s).
• To enter the right book-abbreviation, select Window &gt; Books of the Bible, and click on the intended abbreviation (either in English or Bangla or both).
• After the abbreviated book-name, enter the chapter followed by a “:”, and the verse: (Gn 5:12). For books with no chapter, enter a zero: (Jude 0:5).
• A reference may contain more than one verse: separate verses by a ”,” (Gn 5:12, 17, 23): the app will show only verses 12, 17 and 23 of chapter 5.
• Or you can separate verses by a normal hyphen (Gn 5:12-23): the app will show chapter 5 from verse 12 to 23.
• Different references must be separated by a ‘;’: (Lv 5:6; 1 K 5:7; Mt 12:14).
• When references refer to the same book, you may enter the book-name once only (Gn 5:12, 17, 23; 7:3-7)
• References to the same book streatching from one chapter to another chapter are supported (Gn 5:23–7:11), that is, from verse 23 of chapter 5 to verse 11 of chapter 7. To insert the right hyphen between then verse and the chapter, select “Chapter-separator” in the “Insert…” menu.
• If you wish, you may also enter an ellipsis (i.e. three dots): Mt 10:15… (i.e., verse 15 and the following verses up to the end of chapter 10). Ellipsis can be inserted thru the ‘Insert…’ menu.

Valid references will appear underlined and blu-colored: to bring them up, either double-click any of them, or after right-clicking select a reference from the list that will pop-up.</source>
        <translation>নিজের ভুক্তিগুলো লেখার সময় বাইবেলের নির্দিষ্ট কোনো পুস্তকের সূত্রনির্দেশ যোগ করার প্রয়োজন হতে পারে। নিচের নির্দেশনাগুলো মেনে চললে আপনার সূত্রনির্দেশগুলো সক্রিয় (ইন্টারঅ্যাকটিভ) হবে:
• বৈধ হতে হলে সূত্রনির্দেশকে বন্ধনীর মধ্যে লিখতে হবে এবং তাতে পুস্তকের সংক্ষিপ্ত নাম, অধ্যায় ও পদ (এক বা একাধিক) থাকতে হবে।
• পুস্তকের সঠিক সংক্ষিপ্ত নাম লিখতে সরঞ্জাম &gt; বাইবেলের পুস্তকসমূহ নির্বাচন করুন এবং কাঙ্ক্ষিত সংক্ষিপ্ত নামে ক্লিক করুন (ইংরেজি বা বাংলায়, অথবা উভয় ভাষায়)।
• পুস্তকের সংক্ষিপ্ত নামের পরে অধ্যায়, তারপর একটি “:” এবং পদ লিখুন: (আদি ৫:১২)। যে পুস্তকে অধ্যায় নেই, সেখানে অধ্যায় হিসেবে শূন্য লিখুন: (যুদা ০:৫)।
• একটি সূত্রনির্দেশে একাধিক পদ থাকতে পারে: পদগুলোকে “,” দিয়ে আলাদা করুন (আদি ৫:১২, ১৭, ২৩): প্রোগ্রামটি কেবল ৫ অধ্যায়ের ১২, ১৭ ও ২৩ পদ দেখাবে।
• অথবা পদগুলোকে সাধারণ হাইফেন দিয়ে যুক্ত করতে পারেন (আদি ৫:১২-২৩): প্রোগ্রামটি ৫ অধ্যায়ের ১২ থেকে ২৩ পদ পর্যন্ত দেখাবে।
• ভিন্ন ভিন্ন সূত্রনির্দেশ ‘;’ দিয়ে আলাদা করতে হবে: (লেবীয় ৫:৬; ১ রাজা ৫:৭; মথি ১২:১৪)।
• সূত্রনির্দেশগুলো একই পুস্তকের হলে পুস্তকের নাম একবার লিখলেই চলবে (আদি ৫:১২, ১৭, ২৩; ৭:৩-৭)।
• একই পুস্তকের এক অধ্যায় থেকে অন্য অধ্যায় পর্যন্ত বিস্তৃত সূত্রনির্দেশও লেখা যায় (আদি ৫:২৩–৭:১১), অর্থাৎ ৫ অধ্যায়ের ২৩ পদ থেকে ৭ অধ্যায়ের ১১ পদ পর্যন্ত। পদ ও অধ্যায়ের মাঝে সঠিক সংযোগচিহ্নটি বসাতে “সন্নিবেশ…” মেনুতে “অধ্যায়-বিভাজক” নির্বাচন করুন।
• চাইলে ত্রিবিন্দু-চিহ্নও (অর্থাৎ তিনটি বিন্দু) লিখতে পারেন: মথি ১০:১৫… (অর্থাৎ ১৫ পদ এবং তার পর থেকে ১০ অধ্যায়ের শেষ পর্যন্ত সব পদ)। ‘সন্নিবেশ…’ মেনুর মাধ্যমে ত্রিবিন্দু-চিহ্ন সন্নিবেশ করা যায়।

বৈধ সূত্রনির্দেশগুলো নীল রঙে দেখা যাবে: সংশ্লিষ্ট পাঠ খুলতে সেগুলোর যেকোনো একটিতে ডাবল-ক্লিক করুন, অথবা ডান-ক্লিক করার পর যে তালিকা ভেসে উঠবে, সেখান থেকে একটি সূত্রনির্দেশ নির্বাচন করুন।</translation>
    </message>
    <message id="mainWin.kImportFailed">
        <source>This file cannot be imported. Nothing of it has been stored.</source>
        <translation>এই ফাইলটি আমদানি করা যাচ্ছে না। এর কিছুই সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message id="mainWin.kNoDatabase">
        <source>The user database could not be opened: introductions, notes and theological terms cannot be imported, exported or edited in this session.</source>
        <translation>ব্যবহারকারীর ডেটাবেস খোলা যায়নি: এই সেশনে ভূমিকা, টীকা ও ঐশতাত্ত্বিক পরিভাষা আমদানি, রপ্তানি বা সম্পাদনা করা যাবে না।</translation>
    </message>
    <message id="Controls.kApps">
        <source>More programs</source>
        <translation>আরও প্রোগ্রাম</translation>
    </message>
    <message id="Controls.kBook">
        <source>E-book edition</source>
        <translation>ই-বুক সংস্করণ</translation>
    </message>
    <message id="Controls.kClearField">
        <source>Clear</source>
        <translation>মুছে ফেলুন</translation>
    </message>
    <message id="Controls.kAdd">
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message id="Controls.kRemove">
        <source>Remove</source>
        <translation>সরিয়ে দিন</translation>
    </message>
    <message id="Controls.kChooseColor">
        <source>Choose a color</source>
        <translation>রং বেছে নিন</translation>
    </message>
    <message id="UserDatabase.kErrorReport">
        <source>Database Error: %1

%2</source>
        <translation>ডেটাবেস ত্রুটি: %1

%2</translation>
    </message>
    <message id="UserDatabase.kCreationFailed">
        <source>Database Error

There was an error when creating the database.</source>
        <translation>ডেটাবেস ত্রুটি

ডেটাবেস তৈরি করার সময় একটি ত্রুটি ঘটেছে।</translation>
    </message>
    <message id="UserDatabase.kNotOpened">
        <source>The user database “%1” could not be opened.</source>
        <translation>ব্যবহারকারীর ডেটাবেস “%1” খোলা যায়নি।</translation>
    </message>
    <message id="UserDatabase.kReadOnly">
        <source>The user database “%1” is read-only: its entries are shown, but changes to them cannot be saved.</source>
        <translation>ব্যবহারকারীর ডেটাবেস “%1” কেবল-পঠনযোগ্য: এর ভুক্তিগুলো দেখানো হচ্ছে, কিন্তু সেগুলোর কোনো পরিবর্তন সংরক্ষণ করা যাবে না।</translation>
    </message>
    <message id="ExchangeFile.kCannotOpen">
        <source>The file cannot be opened: %1</source>
        <translation>ফাইলটি খোলা যাচ্ছে না: %1</translation>
    </message>
    <message id="ExchangeFile.kNotRegular">
        <source>This is not a regular file, so it is not read.</source>
        <translation>এটি কোনো সাধারণ ফাইল নয়, তাই এটি পড়া হয়নি।</translation>
    </message>
    <message id="ExchangeFile.kTooLarge">
        <source>The file is too large (%1 bytes).</source>
        <translation>ফাইলটি অত্যধিক বড় (%1 বাইট)।</translation>
    </message>
    <message id="ExchangeFile.kCannotRead">
        <source>The file cannot be read: %1</source>
        <translation>ফাইলটি পড়া যাচ্ছে না: %1</translation>
    </message>
    <message id="ExchangeFile.kShortHeader">
        <source>The file is shorter than its header (%1 bytes).</source>
        <translation>ফাইলটি তার হেডারের চেয়েও ছোট (%1 বাইট)।</translation>
    </message>
    <message id="ExchangeFile.kCountBelow">
        <source>The index of its last record, %1, is below -1.</source>
        <translation>এর শেষ রেকর্ডের সূচক %1, যা -1-এর চেয়ে কম।</translation>
    </message>
    <message id="ExchangeFile.kCountTooLarge">
        <source>The file announces %1 record(s) but holds only %2 bytes after its header.</source>
        <translation>ফাইলটিতে %1টি রেকর্ড থাকার কথা, কিন্তু হেডারের পরে আছে মাত্র %2 বাইট।</translation>
    </message>
    <message id="ExchangeFile.kTrailingBytes">
        <source>The file holds %1 bytes after its last record.</source>
        <translation>ফাইলটির শেষ রেকর্ডের পরেও %1 বাইট রয়েছে।</translation>
    </message>
    <message id="ExchangeFile.kRecordProblem">
        <source>Record %1 of %2: %3</source>
        <translation>%2টির মধ্যে %1 নম্বর রেকর্ড: %3</translation>
    </message>
    <message id="ExchangeFile.kEndsBeforeKeyLength">
        <source>the file ends before the key length.</source>
        <translation>কী-এর দৈর্ঘ্যের আগেই ফাইলটি শেষ হয়ে গেছে।</translation>
    </message>
    <message id="ExchangeFile.kKeyLengthNegative">
        <source>the key length %1 is negative.</source>
        <translation>কী-এর দৈর্ঘ্য %1, যা ঋণাত্মক।</translation>
    </message>
    <message id="ExchangeFile.kKeyLengthPastEnd">
        <source>the key length %1 is more than the %2 bytes that remain.</source>
        <translation>কী-এর দৈর্ঘ্য %1, যা অবশিষ্ট %2 বাইটের চেয়ে বেশি।</translation>
    </message>
    <message id="ExchangeFile.kKeyNotUtf8">
        <source>the key is not UTF-8 text.</source>
        <translation>কী-টি UTF-8-এ লেখা নয়।</translation>
    </message>
    <message id="ExchangeFile.kEndsBeforeTextLength">
        <source>the file ends before the text length.</source>
        <translation>লেখার দৈর্ঘ্যের আগেই ফাইলটি শেষ হয়ে গেছে।</translation>
    </message>
    <message id="ExchangeFile.kTextLengthNegative">
        <source>the text length %1 is negative.</source>
        <translation>লেখার দৈর্ঘ্য %1, যা ঋণাত্মক।</translation>
    </message>
    <message id="ExchangeFile.kTextLengthPastEnd">
        <source>the text length %1 is more than the %2 bytes that remain.</source>
        <translation>লেখার দৈর্ঘ্য %1, যা অবশিষ্ট %2 বাইটের চেয়ে বেশি।</translation>
    </message>
    <message id="ExchangeFile.kTextNotUtf8">
        <source>the text is not UTF-8 text.</source>
        <translation>লেখাটি UTF-8-এ লেখা নয়।</translation>
    </message>
    <message id="ExchangeFile.kNoIntroNumber">
        <source>the key “%1” is no introduction number from 0 to 74.</source>
        <translation>কী “%1” ০ থেকে ৭৪-এর মধ্যে কোনো ভূমিকার নম্বর নয়।</translation>
    </message>
    <message id="ExchangeFile.kNoVerseKey">
        <source>the key “%1” is not the key of a verse.</source>
        <translation>কী “%1” কোনো পদের কী নয়।</translation>
    </message>
    <message id="ExchangeFile.kEmptyTerm">
        <source>the term is empty.</source>
        <translation>পরিভাষাটি ফাঁকা।</translation>
    </message>
    <message id="ExchangeFile.kCannotWrite">
        <source>%1 cannot be written: %2</source>
        <translation>%1 লেখা যাচ্ছে না: %2</translation>
    </message>
    <message id="ExchangeFile.kKeyTooLong">
        <source>The key “%1…” is longer than %2 bytes.</source>
        <translation>কী “%1…” %2 বাইটের চেয়ে দীর্ঘ।</translation>
    </message>
    <message id="ExchangeFile.kEntryTooLarge">
        <source>The entry “%1” is too large for an exchange file.</source>
        <translation>ভুক্তি “%1” বিনিময় ফাইলের জন্য অত্যধিক বড়।</translation>
    </message>
    <message id="AncientVersions.kSampleMark">
        <source>(sample text) </source>
        <translation>(নমুনা পাঠ) </translation>
    </message>
</context>
</TS>
