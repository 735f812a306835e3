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
</context>
</TS>
