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
David anointed king/2 S 5:1-3/1 Ch 11:1-3
Capture of Jerusalem/2 S 5:6-10/1 Ch 11:4-9
Victory over the Philistines/2 S 5:17-25/1 Ch 14:8-16
The ark in Jerusalem/2 S 6:12-19/1 Ch 15:25-29; 16:1-3
Nathan’s prophecy/2 S 7:1-17/1 Ch 17:1-15
David’s wars/2 S 8:1-14/1 Ch 18:1-13
The first Ammonite campaign/2 S 10:1-14/1 Ch 19:1-15
The census and the pestilence/2 S 24:1-25/1 Ch 21:1-28
Solomon’s dream at Gibeon/1 K 3:4-15/2 Ch 1:3-12
The Temple building/1 K 6:1-30/2 Ch 3:1-13
The ark is brought into the Temple/1 K 8:1-13/2 Ch 5:2-14; 6:1-2
The prayer of Solomon/1 K 8:14-64/2 Ch 6:3-40; 7:4-10
The Lord appears to Solomon a second time/1 K 9:1-14/2 Ch 7:11-22; 8:1-6
The queen of Sheba visits Solomon/1 K 10:1-25/2 Ch 9:1-24
The assembly at Shechem and the political schism/1 K 12:1-25/2 Ch 10:1-19; 11:1-4
[[OT: Kings-Chron.-Is.-Jer.]]
Sennacherib’s invasion/2 K*18:13-16/2 Ch*32:1-8/Is*36:1
Embassy from Sennacherib/2 K*18:17-37; 19:1-19/2 Ch*32:9-20/Is*36:2-22; 37:1-20
Intervention of Isaiah/2 K*19:20-34//Is*37:21-35
Assyria defeated/2 K*19:35-37/2 Ch*32:21-23/Is*37:36-38
Illness and cure of Hezekiah/2 K*20:1-19/2 Ch*32:24-31/Is*38:1-22; 39:1-8
Fall of Jerusalem/2 K*25:1-30/Jr*52:4-34/Jr*39:1-10
[[OT: Psalms]]
Lament/Ps 14:1-7/Ps 53:2-7
Lament/Ps 40:14-18/Ps 70:2-6
Morning Hymn/Ps 57:8-12; 60:7-13/Ps 108:2-13
[[OT: Varia]]
Ten Commandments/Ex 20:2-17/Dt 5:6-21
Thanksgiving Hymn/2 S 22:2-51/Ps 18:2-51
Thanksgiving Hymn/1 Ch 16:8-36/Ps 105:1-15; 96:1-10; 106:1, 47-48
Oracle of the future age/Is 2:2-4/Mi 4:1-3
[[Old Testament in New]]
God created them male and female/Gn*1,27; Gn*5,2/Mt*19,4; Mk*10,6
Your enemies a footstool/Ps*110,1/Mt*22,44; Mk*12,36; Lk*20,42; Ac*2,34; 1 Co*15,25; Heb*1,13
A virgin shall conceive and bear a son/Is*7,14/Mt*1,23
From Bethlehem shall come a ruler/Mi*5,1; 2 S*5,2/Mt*2,6
Out of Egypt I called my son/Hos*11,1/Mt*2,15
Rachel weeping for her children/Jr*31,15/Mt*2,18
A voice crying in the wilderness/Is*40,3/Mt*3,3; Mk*1,3; Lk*3,4; Jn*1,23
Every valley shall be filled/Is*40,4; Is*40,5/Lk*3,5; Lk*3,6
Man does not live by bread alone/Dt*8,3/Mt*4,4; Lk*4,4
He will command his angels concerning you/Ps*91,11; Ps*91,12/Mt*4,6; Lk*4,10; Lk*4,11
You shall not put the Lord your God to the test/Dt*6,16/Mt*4,7; Lk*4,12
Worship the Lord your God and serve him alone/Dt*6,13/Mt*4,10; Lk*4,8
The people in darkness have seen a great light/Is*8,23; Is*9,1/Mt*4,15; Mt*4,16
The meek shall inherit the land/Ps*37,11/Mt*5,5
You shall not kill/Ex*20,13; Dt*5,17/Mt*5,21; Rm*13,9; Jm*2,11
You shall not commit adultery/Ex*20,14; Dt*5,18/Mt*5,27; Rm*13,9; Jm*2,11
Give her a certificate of divorce/Dt*24,1/Mt*5,31; Mt*19,7; Mk*10,4
You shall not swear falsely/Lv*19,12; Nb*30,3/Mt*5,33
An eye for an eye/Ex*21,24; Lv*24,20; Dt*19,21/Mt*5,38
Love your neighbour as yourself/Lv*19,18/Mt*5,43; Mt*19,19; Mt*22,39; Mk*12,31; Rm*13,9; Ga*5,14
Do to others what you would have them do to you/Tb*4,15/Mt*7,12; Lk*6,31
Depart from me, all evildoers/Ps*6,9/Mt*7,23; Lk*13,27
He took up our infirmities/Is*53,4/Mt*8,17; 1 P*2,24
I desire mercy, not sacrifice/Hos*6,6/Mt*9,13; Mt*12,7
A man’s enemies are those of his own household/Mi*7,6/Mt*10,35; Mt*10,36; Lk*12,53
The blind see and the deaf hear/Is*35,5; Is*35,6; Is*61,1/Mt*11,5; Lk*7,22
I send my messenger before you/Ml*3,1/Mt*11,10; Mk*1,2; Lk*7,27
Brought down to the underworld/Is*14,13; Is*14,15/Mt*11,23; Lk*10,15
You will find rest for your souls/Jr*6,16/Mt*11,29
David ate the bread of the presence/1 S*21,7/Mt*12,3; Mt*12,4; Mk*2,25; Mk*2,26; Lk*6,3; Lk*6,4
Here is my servant whom I have chosen/Is*42,1; Is*42,2; Is*42,3; Is*42,4/Mt*12,18; Mt*12,19; Mt*12,20; Mt*12,21
Three days and three nights in the belly of the fish/Jon*2,1/Mt*12,40
Hearing they do not understand/Is*6,9; Is*6,10/Mt*13,14; Mt*13,15; Mk*4,12; Lk*8,10; Ac*28,26; Ac*28,27
I will open my mouth in parables/Ps*78,2/Mt*13,35
Honour your father and your mother/Ex*20,12; Dt*5,16/Mt*15,4; Mt*19,19; Mk*7,10; Ep*6,2; Ep*6,3
Whoever curses father or mother shall die/Ex*21,17; Lv*20,9/Mt*15,4; Mk*7,10
This people honours me with their lips/Is*29,13/Mt*15,8; Mt*15,9; Mk*7,6; Mk*7,7
He will repay everyone according to his deeds/Ps*62,13; Pr*24,12/Mt*16,27; Rm*2,6; Rv*22,12
Elijah comes first/Ml*3,23; Ml*3,24/Mt*17,10; Mt*17,11; Mk*9,11; Mk*9,12
Their worm does not die/Is*66,24/Mk*9,48
On the evidence of two or three witnesses/Dt*19,15/Mt*18,16; 2 Co*13,1; 1 Tm*5,19
The two shall become one flesh/Gn*2,24/Mt*19,5; Mk*10,7; Mk*10,8; 1 Co*6,16; Ep*5,31
The commandments of the second tablet/Dt*5,16; Dt*5,17; Dt*5,18; Dt*5,19; Dt*5,20/Mt*19,18; Mt*19,19; Mk*10,19; Lk*18,20
Your king comes to you, riding on a donkey/Zc*9,9; Is*62,11/Mt*21,5; Jn*12,15
Blessed is he who comes in the name of the Lord/Ps*118,25; Ps*118,26/Mt*21,9; Mt*23,39; Mk*11,9; Lk*13,35; Lk*19,38; Jn*12,13
My house shall be called a house of prayer/Is*56,7; Jr*7,11/Mt*21,13; Mk*11,17; Lk*19,46
Out of the mouths of infants/Ps*8,3/Mt*21,16
A man planted a vineyard/Is*5,1; Is*5,2/Mt*21,33; Mk*12,1; Lk*20,9
The stone which the builders rejected/Ps*118,22; Ps*118,23/Mt*21,42; Mk*12,10; Mk*12,11; Lk*20,17
The rejected stone has become the cornerstone/Ps*118,22/Ac*4,11; 1 P*2,7
Raise up offspring for his brother/Dt*25,5/Mt*22,24; Mk*12,19; Lk*20,28
I am the God of Abraham, Isaac and Jacob/Ex*3,6/Mt*22,32; Mk*12,26; Lk*20,37; Ac*7,32
Love the Lord your God with all your heart/Dt*6,4; Dt*6,5/Mt*22,37; Mk*12,29; Mk*12,30; Lk*10,27
The desolating abomination/Dn*9,27; Dn*11,31; Dn*12,11/Mt*24,15; Mk*13,14
The sun will be darkened/Is*13,10; Is*34,4/Mt*24,29; Mk*13,24; Mk*13,25
The Son of Man coming on the clouds/Dn*7,13/Mt*24,30; Mt*26,64; Mk*13,26; Mk*14,62; Lk*21,27; Rv*1,7
The blood of the covenant/Ex*24,8/Mt*26,28; Mk*14,24; Heb*9,20
I will strike the shepherd/Zc*13,7/Mt*26,31; Mk*14,27
He was counted among the lawless/Is*53,12/Lk*22,37
Thirty pieces of silver/Zc*11,12; Zc*11,13/Mt*27,9; Mt*27,10
They divided my garments among them/Ps*22,19/Mt*27,35; Mk*15,24; Lk*23,34; Jn*19,24
They wag their heads/Ps*22,8; Ps*109,25/Mt*27,39; Mk*15,29
He trusted in God, let God deliver him/Ps*22,9; Ws*2,18/Mt*27,43
My God, my God, why have you forsaken me/Ps*22,2/Mt*27,46; Mk*15,34
For my thirst they gave me vinegar/Ps*69,22/Mt*27,34; Mt*27,48; Mk*15,36; Jn*19,29
Mountains, fall on us/Hos*10,8/Lk*23,30; Rv*6,16
Into your hands I commend my spirit/Ps*31,6/Lk*23,46
He will turn the hearts of fathers to their children/Ml*3,24; Si*48,10/Lk*1,17
Nothing is impossible for God/Gn*18,14/Lk*1,37
Every firstborn male shall be consecrated to the Lord/Ex*13,2; Ex*13,12/Lk*2,23
A pair of turtledoves or two young pigeons/Lv*12,8/Lk*2,24
A light for the nations/Is*42,6; Is*49,6/Lk*2,32; Ac*13,47
The Spirit of the Lord is upon me/Is*61,1; Is*61,2; Is*58,6/Lk*4,18; Lk*4,19
Zeal for your house will consume me/Ps*69,10/Jn*2,17
As Moses lifted up the serpent/Nb*21,9/Jn*3,14
He gave them bread from heaven to eat/Ps*78,24; Ex*16,4; Ne*9,15/Jn*6,31
They shall all be taught by God/Is*54,13/Jn*6,45
The testimony of two witnesses is true/Dt*17,6; Dt*19,15/Jn*8,17
I said, you are gods/Ps*82,6/Jn*10,34
Lord, who has believed our message/Is*53,1/Jn*12,38; Rm*10,16
He has blinded their eyes/Is*6,10/Jn*12,40
He who ate my bread has lifted his heel against me/Ps*41,10/Jn*13,18
They hated me without a cause/Ps*35,19; Ps*69,5/Jn*15,25
Not one of his bones shall be broken/Ex*12,46; Nb*9,12; Ps*34,21/Jn*19,36
They shall look on him whom they have pierced/Zc*12,10/Jn*19,37; Rv*1,7
Let another take his office/Ps*69,26; Ps*109,8/Ac*1,20
I will pour out my Spirit on all flesh/Jl*3,1; Jl*3,2; Jl*3,3; Jl*3,4/Ac*2,17; Ac*2,18; Ac*2,19; Ac*2,20
Whoever calls on the name of the Lord shall be saved/Jl*3,5/Ac*2,21; Rm*10,13
I saw the Lord always before me/Ps*16,8; Ps*16,9; Ps*16,10; Ps*16,11/Ac*2,25; Ac*2,26; Ac*2,27; Ac*2,28
You will not let your holy one see corruption/Ps*16,10/Ac*2,31; Ac*13,35
God swore to set one of his descendants on his throne/Ps*132,11; 2 S*7,12/Ac*2,30
God will raise up a prophet like me/Dt*18,15; Dt*18,18/Ac*3,22; Ac*7,37
Whoever does not listen to that prophet/Dt*18,19; Lv*23,29/Ac*3,23
In your offspring all the families of the earth shall be blessed/Gn*22,18; Gn*26,4/Ac*3,25
You made heaven and earth and the sea/Ex*20,11; Ps*146,6/Ac*4,24; Ac*14,15; Rv*14,7
Why did the nations rage/Ps*2,1; Ps*2,2/Ac*4,25; Ac*4,26
Leave your country and your kindred/Gn*12,1/Ac*7,3
Your descendants will be aliens in a foreign land/Gn*15,13; Gn*15,14/Ac*7,6; Ac*7,7
A new king arose who did not know Joseph/Ex*1,8/Ac*7,18
Who made you a ruler and a judge over us/Ex*2,14/Ac*7,27; Ac*7,28; Ac*7,35
Take off your sandals, the place is holy ground/Ex*3,5/Ac*7,33
I have seen the affliction of my people/Ex*3,7; Ex*3,8; Ex*3,10/Ac*7,34
Make us gods to go before us/Ex*32,1; Ex*32,23/Ac*7,40
Did you bring me sacrifices in the wilderness/Am*5,25; Am*5,26; Am*5,27/Ac*7,42; Ac*7,43
Heaven is my throne and the earth my footstool/Is*66,1; Is*66,2/Ac*7,49; Ac*7,50
Like a sheep led to the slaughter/Is*53,7; Is*53,8/Ac*8,32; Ac*8,33
A man after my own heart/Ps*89,21; 1 S*13,14/Ac*13,22
You are my Son, today I have begotten you/Ps*2,7/Ac*13,33; Heb*1,5; Heb*5,5
The holy and sure blessings of David/Is*55,3/Ac*13,34
Look, you scoffers, and be amazed/Hab*1,5/Ac*13,41
I will rebuild the fallen tent of David/Am*9,11; Am*9,12/Ac*15,16; Ac*15,17
Do not speak evil of a ruler of your people/Ex*22,27/Ac*23,5
The righteous shall live by faith/Hab*2,4/Rm*1,17; Ga*3,11; Heb*10,38
God’s name is blasphemed among the nations/Is*52,5; Ezk*36,20/Rm*2,24
That you may be justified in your words/Ps*51,6/Rm*3,4
There is no one righteous, not even one/Ps*14,1; Ps*14,2; Ps*14,3/Rm*3,10; Rm*3,11; Rm*3,12
Their throat is an open grave/Ps*5,10; Ps*140,4/Rm*3,13
Their mouth is full of cursing/Ps*10,7/Rm*3,14
Their feet are swift to shed blood/Is*59,7; Is*59,8; Pr*1,16/Rm*3,15; Rm*3,16; Rm*3,17
There is no fear of God before their eyes/Ps*36,2/Rm*3,18
No one living is righteous before God/Ps*143,2/Rm*3,20; Ga*2,16
Abraham believed God/Gn*15,6/Rm*4,3; Rm*4,22; Ga*3,6; Jm*2,23
Blessed are those whose sins are forgiven/Ps*32,1; Ps*32,2/Rm*4,7; Rm*4,8
I have made you the father of many nations/Gn*17,5/Rm*4,17
So shall your descendants be/Gn*15,5/Rm*4,18
You shall not covet/Ex*20,17; Dt*5,21/Rm*7,7; Rm*13,9
For your sake we are killed all day long/Ps*44,23/Rm*8,36
Through Isaac shall your descendants be named/Gn*21,12/Rm*9,7; Heb*11,18
Sarah shall have a son/Gn*18,10/Rm*9,9
The elder shall serve the younger/Gn*25,23/Rm*9,12
Jacob I loved, but Esau I hated/Ml*1,2; Ml*1,3/Rm*9,13
I will have mercy on whom I have mercy/Ex*33,19/Rm*9,15
For this purpose I have raised you up/Ex*9,16/Rm*9,17
Will what is moulded say to its potter/Is*29,16; Is*45,9/Rm*9,20
Those who are not a people will be sons of God/Hos*2,25; Hos*2,1/Rm*9,25; Rm*9,26; 1 P*2,10
Only a remnant will be saved/Is*10,22; Is*10,23/Rm*9,27; Rm*9,28
Unless the Lord had left us descendants/Is*1,9/Rm*9,29
A stone of stumbling laid in Zion/Is*28,16; Is*8,14/Rm*9,33; Rm*10,11; 1 P*2,6; 1 P*2,8
Whoever does these things will live by them/Lv*18,5/Rm*10,5; Ga*3,12
The word is near you/Dt*30,12; Dt*30,13; Dt*30,14/Rm*10,6; Rm*10,7; Rm*10,8
How beautiful are the feet of those who bring good news/Is*52,7; Na*2,1/Rm*10,15
Their voice has gone out to all the earth/Ps*19,5/Rm*10,18
I will make you jealous of those who are not a nation/Dt*32,21/Rm*10,19
I was found by those who did not seek me/Is*65,1; Is*65,2/Rm*10,20; Rm*10,21
Lord, they have killed your prophets/1 K*19,10; 1 K*19,18/Rm*11,3; Rm*11,4
God gave them a spirit of stupor/Dt*29,3; Is*29,10/Rm*11,8
Let their table become a snare/Ps*69,23; Ps*69,24/Rm*11,9; Rm*11,10
The deliverer will come from Zion/Is*59,20; Is*59,21; Is*27,9/Rm*11,26; Rm*11,27
Who has known the mind of the Lord/Is*40,13/Rm*11,34; 1 Co*2,16
Who has given a gift to him first/Jb*41,3/Rm*11,35
Vengeance is mine, I will repay/Dt*32,35/Rm*12,19; Heb*10,30
If your enemy is hungry, feed him/Pr*25,21; Pr*25,22/Rm*12,20
Every knee shall bow to me/Is*45,23/Rm*14,11; Ph*2,10; Ph*2,11
The insults of those who insult you fell on me/Ps*69,10/Rm*15,3
I will praise you among the nations/Ps*18,50; 2 S*22,50/Rm*15,9
Rejoice, you nations, with his people/Dt*32,43/Rm*15,10
Praise the Lord, all you nations/Ps*117,1/Rm*15,11
The root of Jesse shall rise to rule the nations/Is*11,10/Rm*15,12
Those who were never told of him shall see/Is*52,15/Rm*15,21
I will destroy the wisdom of the wise/Is*29,14/1 Co*1,19
Let the one who boasts, boast in the Lord/Jr*9,23/1 Co*1,31; 2 Co*10,17
What no eye has seen/Is*64,3/1 Co*2,9
He catches the wise in their craftiness/Jb*5,13/1 Co*3,19
The Lord knows the thoughts of the wise/Ps*94,11/1 Co*3,20
Drive out the wicked person from among you/Dt*17,7; Dt*22,24/1 Co*5,13
You shall not muzzle the ox/Dt*25,4/1 Co*9,9; 1 Tm*5,18
The people sat down to eat and drink/Ex*32,6/1 Co*10,7
The earth is the Lord’s/Ps*24,1/1 Co*10,26
By people of strange tongues I will speak/Is*28,11; Is*28,12/1 Co*14,21
He has put all things under his feet/Ps*8,7/1 Co*15,27; Ep*1,22
Let us eat and drink, for tomorrow we die/Is*22,13/1 Co*15,32
The first man Adam became a living being/Gn*2,7/1 Co*15,45
Death is swallowed up in victory/Is*25,8/1 Co*15,54
O death, where is your sting/Hos*13,14/1 Co*15,55
Let light shine out of darkness/Gn*1,3/2 Co*4,6
I believed, and so I spoke/Ps*116,10/2 Co*4,13
At an acceptable time I have listened to you/Is*49,8/2 Co*6,2
I will live among them and be their God/Lv*26,11; Lv*26,12; Ezk*37,27/2 Co*6,16
Come out from among them and be separate/Is*52,11/2 Co*6,17
I will be a father to you/2 S*7,14; 1 Ch*17,13/2 Co*6,18; Heb*1,5
Whoever gathered much had nothing left over/Ex*16,18/2 Co*8,15
He has scattered his gifts to the poor/Ps*112,9/2 Co*9,9
All the nations shall be blessed in you/Gn*12,3; Gn*18,18/Ga*3,8
Cursed is everyone who does not abide by the law/Dt*27,26/Ga*3,10
Cursed is everyone who hangs on a tree/Dt*21,23/Ga*3,13
To your offspring, that is Christ/Gn*12,7; Gn*13,15; Gn*17,8/Ga*3,16
Rejoice, barren one who does not bear/Is*54,1/Ga*4,27
Drive out the slave woman and her son/Gn*21,10/Ga*4,30
When he ascended on high he led captives/Ps*68,19/Ep*4,8
Speak the truth to one another/Zc*8,16/Ep*4,25
Be angry but do not sin/Ps*4,5/Ep*4,26
The Lord knows those who are his/Nb*16,5/2 Tm*2,19
Let all God’s angels worship him/Dt*32,43; Ps*97,7/Heb*1,6
He makes his angels winds/Ps*104,4/Heb*1,7
Your throne, O God, is for ever/Ps*45,7; Ps*45,8/Heb*1,8; Heb*1,9
In the beginning, Lord, you founded the earth/Ps*102,26; Ps*102,27; Ps*102,28/Heb*1,10; Heb*1,11; Heb*1,12
What is man that you are mindful of him/Ps*8,5; Ps*8,6; Ps*8,7/Heb*2,6; Heb*2,7; Heb*2,8
I will proclaim your name to my brothers/Ps*22,23/Heb*2,12
Here am I and the children God has given me/Is*8,17; Is*8,18/Heb*2,13
Today, if you hear his voice/Ps*95,7; Ps*95,8; Ps*95,9; Ps*95,10; Ps*95,11/Heb*3,7; Heb*3,8; Heb*3,9; Heb*3,10; Heb*3,11
God rested on the seventh day/Gn*2,2/Heb*4,4
A priest for ever after the order of Melchizedek/Ps*110,4/Heb*5,6; Heb*7,17; Heb*7,21
Surely I will bless you and multiply you/Gn*22,16; Gn*22,17/Heb*6,13; Heb*6,14
Melchizedek, king of Salem/Gn*14,18; Gn*14,19; Gn*14,20/Heb*7,1; Heb*7,2
Make everything according to the pattern/Ex*25,40/Heb*8,5
I will make a new covenant/Jr*31,31; Jr*31,32; Jr*31,33; Jr*31,34/Heb*8,8; Heb*8,9; Heb*8,10; Heb*8,11; Heb*8,12
I will put my laws in their hearts/Jr*31,33; Jr*31,34/Heb*10,16; Heb*10,17
Sacrifice and offering you did not desire/Ps*40,7; Ps*40,8; Ps*40,9/Heb*10,5; Heb*10,6; Heb*10,7
The Lord will judge his people/Dt*32,36; Ps*135,14/Heb*10,30
The one who is coming will come and will not delay/Hab*2,3/Heb*10,37
Enoch was taken up/Gn*5,24/Heb*11,5
Jacob bowed in worship over the head of his staff/Gn*47,31/Heb*11,21
Do not despise the Lord’s discipline/Pr*3,11; Pr*3,12/Heb*12,5; Heb*12,6
Make straight paths for your feet/Is*35,3; Pr*4,26/Heb*12,12; Heb*12,13
If even an animal touches the mountain/Ex*19,12; Ex*19,13/Heb*12,20
I tremble with fear/Dt*9,19/Heb*12,21
Once more I will shake the heavens/Hg*2,6/Heb*12,26
Our God is a consuming fire/Dt*4,24/Heb*12,29
I will never leave you nor forsake you/Dt*31,6; Jos*1,5/Heb*13,5
The Lord is my helper/Ps*118,6/Heb*13,6
The royal law/Lv*19,18/Jm*2,8
Abraham was called the friend of God/Is*41,8; 2 Ch*20,7/Jm*2,23
God opposes the proud/Pr*3,34/Jm*4,6; 1 P*5,5
Love covers a multitude of sins/Pr*10,12/Jm*5,20; 1 P*4,8
Be holy, for I am holy/Lv*11,44; Lv*11,45; Lv*19,2/1 P*1,16
All flesh is like grass/Is*40,6; Is*40,7; Is*40,8/1 P*1,24; 1 P*1,25
A chosen race, a royal priesthood/Ex*19,6; Is*43,20; Is*43,21/1 P*2,9
He committed no sin/Is*53,9/1 P*2,22
By his wounds you have been healed/Is*53,5; Is*53,6/1 P*2,24; 1 P*2,25
Whoever would love life and see good days/Ps*34,13; Ps*34,14; Ps*34,15; Ps*34,16; Ps*34,17/1 P*3,10; 1 P*3,11; 1 P*3,12
Do not fear what they fear/Is*8,12; Is*8,13/1 P*3,14; 1 P*3,15
If the righteous is scarcely saved/Pr*11,31/1 P*4,18
The dog returns to its vomit/Pr*26,11/2 P*2,22
With the Lord one day is as a thousand years/Ps*90,4/2 P*3,8
New heavens and a new earth/Is*65,17; Is*66,22/2 P*3,13; Rv*21,1
A kingdom of priests/Ex*19,6/Rv*1,6; Rv*5,10
I am the first and the last/Is*44,6; Is*48,12/Rv*1,17; Rv*22,13
He will rule them with a rod of iron/Ps*2,9/Rv*2,27; Rv*12,5; Rv*19,15
The key of David/Is*22,22/Rv*3,7
Holy, holy, holy is the Lord/Is*6,3/Rv*4,8
They shall hunger no more/Is*49,10/Rv*7,16
God will wipe away every tear/Is*25,8/Rv*7,17; Rv*21,4
Fallen, fallen is Babylon/Is*21,9/Rv*14,8; Rv*18,2
All nations shall come and worship before you/Ps*86,9/Rv*15,4
Come out of her, my people/Jr*51,45/Rv*18,4
God’s dwelling is with mankind/Ezk*37,27; Lv*26,12/Rv*21,3
[[]]
[[Gospels: Main facts]]
Birth of John the Baptist foretold***1:5-22*
The annunciation***1:26-38*
Mary visits Elizabeth***1:39-56*
Birth of John the Baptist***1:57-80*
Ancestry of Jesus*1:1-17**3:23-38*
Birth of Jesus foretold to Joseph*1:18-25***
Birth of Jesus and the shepherds***2:1-20*
Presentation in the Temple***2:21-38*
Visit of the Magi*2:1-12***
Flight into Egypt and massacre of the innocents*2:13-18***
Return to Nazareth*2:19-23**2:39-40*
The boy Jesus in the Temple***2:41-52*
Preaching of John the Baptist*3:1-12*1:1-8*3:1-18*1:19-28
Baptism of Jesus*3:13-17*1:9-11*3:21-22*1:29-34
Temptation of Jesus*4:1-11*1:12-13*4:1-13*
Imprisonment of John the Baptist*4:12; 14:3-5*6:17-20*3:19-20*
Beginning of preaching in Galilee*4:12-17*1:14-15*4:14-15*4:1-3, 43-45
Rejection at Nazareth*13:53-58*6:1-6*4:16-30*
Call of the first disciples*4:18-22*1:16-20*5:1-11*1:35-51
Call of Levi*9:9-13*2:13-17*5:27-32*
Choosing of the Twelve*10:1-4*3:13-19*6:12-16*
Death of John the Baptist*14:1-2, 6-12*6:14-16, 21-29*9:7-9*
Peter’s confession*16:13-20*8:27-30*9:18-21*6:67-71
The transfiguration*17:1-9*9:2-10*9:28-36*
Entry into Jerusalem*21:1-11*11:1-11*19:28-40*12:12-19
Cleansing of the Temple*21:12-17*11:15-19*19:45-48*2:13-22
The plot against Jesus and the betrayal by Judas*26:1-5, 14-16*14:1-2, 10-11*22:1-6*11:45-53
Anointing at Bethany*26:6-13*14:3-9**12:1-8
Preparation of the Passover*26:17-19*14:12-16*22:7-13*
Washing of the disciples’ feet****13:1-20
The betrayer foretold*26:20-25*14:17-21*22:21-23*13:21-30
The Last supper*26:26-29*14:22-25*22:15-20*1 Co 11:23-26
Peter’s denial foretold*26:31-35*14:27-31*22:31-34*13:36-38
Gethsemane*26:36-46*14:32-42*22:39-46*
Arrest of Jesus*26:47-56*14:43-52*22:47-53*18:1-12
Jesus before the Sanhedrin*26:57-68*14:53-65*22:54-55, 63-71*18:13-24
Peter’s denial*26:69-75*14:66-72*22:56-62*18:25-27
Jesus before Pilate*27:1-2, 11-26*15:1-15*23:1-25*18:28-40; 19:4-16
Passion - Way of the cross*27:32*15:21*23:26-32**
The crucifixion*27:33-44*15:22-32*23:33-43*19:17-27
Death of Jesus*27:45-56*15:33-41*23:44-49*19:28-37
Burial of Jesus*27:57-61*15:42-47*23:50-56*19:38-42
The empty tomb*28:1-8*16:1-8*24:1-12*20:1-10
Appearances of the risen Christ*28:9-18*16:9-14*24:13-43*20:11-31; 21:1-23
Last words of Jesus*28:18-20*16:14-18*24:44-49**
The ascension**16:19-20*24:50-53*Acts 1:6-11
[[Gospels: Teachings]]
The beatitudes*5:1-12**6:20-23*
Salt and light*5:13-16*9:50; 4:21*14:34-35; 8:16*
Jesus and the Law*5:17-20**16:16-17*
Anger and reconciliation*5:21-26**12:57-59*
Adultery and divorce*5:27-32*9:43-48; 10:11-12*16:18*
Oaths*5:33-37***
Love of enemies*5:38-48**6:27-36*
Almsgiving, prayer and fasting*6:1-8, 16-18***
The Lord’s prayer*6:9-15*11:25*11:1-4*
Treasure in heaven*6:19-24**12:33-34; 11:34-36; 16:13*
Do not worry*6:25-34**12:22-32*
Judging others*7:1-5*4:24*6:37-42*
Ask, seek, knock*7:7-12**11:9-13; 6:31*
The cost of following Jesus*8:18-22**9:57-62*
The question about fasting*9:14-17*2:18-22*5:33-39*
Mission of the Twelve*10:5-15*6:7-13*9:1-6; 10:1-12*
Persecutions foretold*10:16-25*13:9-13*21:12-19*15:18-21
Jesus’ witness about John the Baptist*11:7-19**7:24-35*
Jesus’ thanksgiving to the Father*11:25-30**10:21-22*
Lord of the sabbath*12:1-8*2:23-28*6:1-5*
Jesus and Beelzebul*12:22-30*3:22-27*11:14-23*
The sign of Jonah*12:38-42*8:11-12*11:29-32*
The true family of Jesus*12:46-50*3:31-35*8:19-21*
Clean and unclean*15:1-20*7:1-23**
First prediction of the Passion*16:21-23*8:31-33*9:22*
Conditions of discipleship*16:24-28*8:34-38; 9:1*9:23-27*12:25-26
Who is the greatest*18:1-5*9:33-37*9:46-48*
Marriage and divorce*19:3-12*10:2-12**
The rich young man*19:16-30*10:17-31*18:18-30; 13:30*
Greatness in service*20:20-28*10:35-45*22:24-27*
Paying taxes to Caesar*22:15-22*12:13-17*20:20-26*
The question about the resurrection*22:23-33*12:18-27*20:27-40*
The great commandment*22:34-40*12:28-34*10:25-28*13:34-35
Signs of the end*24:3-14*13:3-13*21:7-19*
Conversation with Nicodemus****3:1-21
The Samaritan woman****4:1-42
The bread of life****6:22-59
[[Gospels: Parables]]
The two foundations*7:24-27**6:47-49*
New patch and new wine*9:16-17*2:21-22*5:36-39*
The sower*13:1-9*4:1-9*8:4-8*
The sower explained*13:18-23*4:13-20*8:11-15*
The lamp on the lampstand*5:15*4:21-25*8:16-18*
The weeds among the wheat*13:24-30, 36-43***
The seed growing by itself**4:26-29**
The mustard seed*13:31-32*4:30-32*13:18-19*
The yeast*13:33**13:20-21*
The hidden treasure and the pearl*13:44-46***
The net*13:47-50***
The lost sheep*18:12-14**15:3-7*
The unforgiving servant*18:23-35***
The workers in the vineyard*20:1-16***
The two sons*21:28-32***
The wicked tenants*21:33-46*12:1-12*20:9-19*
The wedding feast*22:1-14**14:15-24*
The fig tree*24:32-35*13:28-31*21:29-33*
The faithful servant*24:45-51**12:41-48*
The ten virgins*25:1-13***
The talents*25:14-30**19:11-27*
The good Samaritan***10:29-37*
The friend at midnight***11:5-8*
The rich fool***12:13-21*
The barren fig tree***13:6-9*
The lost coin***15:8-10*
The prodigal son***15:11-32*
The dishonest steward***16:1-8*
The rich man and Lazarus***16:19-31*
The Pharisee and the tax collector***18:9-14*
The good shepherd****10:1-18
The vine and the branches****15:1-8
[[Gospels: Miracles]]
Wedding at Cana****2:1-11
Healing of the centurion’s servant*8:5-13**7:1-10*4:46-54
The demoniac in the synagogue**1:21-28*4:31-37*
Healing of Peter’s mother-in-law*8:14-15*1:29-31*4:38-39*
Many healed at evening*8:16-17*1:32-34*4:40-41*
The miraculous catch of fish***5:1-11*21:1-14
Cleansing of a leper*8:1-4*1:40-45*5:12-16*
Healing of a paralytic*9:1-8*2:1-12*5:17-26*
The man with a withered hand*12:9-14*3:1-6*6:6-11*
Raising of the widow’s son at Nain***7:11-17*
Calming of the storm*8:23-27*4:35-41*8:22-25*
The Gerasene demoniac*8:28-34*5:1-20*8:26-39*
Jairus’ daughter and the woman with a haemorrhage*9:18-26*5:21-43*8:40-56*
Healing of two blind men*9:27-31***
Healing of a mute demoniac*9:32-34**11:14*
Healing at the pool of Bethesda****5:1-18
Feeding of the five thousand*14:13-21*6:30-44*9:10-17*6:1-15
Jesus walks on the water*14:22-33*6:45-52**6:16-21
The Canaanite woman’s daughter*15:21-28*7:24-30**
Healing of a deaf man**7:31-37**
Feeding of the four thousand*15:32-39*8:1-10**
The blind man of Bethsaida**8:22-26**
Healing of a boy with a demon*17:14-20*9:14-29*9:37-43*
The coin in the fish’s mouth*17:24-27***
The man born blind****9:1-41
Healing of a crippled woman on the sabbath***13:10-17*
Healing of a man with dropsy***14:1-6*
Raising of Lazarus****11:1-44
Healing of ten lepers***17:11-19*
The blind men of Jericho*20:29-34*10:46-52*18:35-43*
The withered fig tree*21:18-22*11:12-14, 20-25**
Healing of the servant’s ear***22:49-51*18:10-11
[[]]
[[Acts of the Apostles]]
Life in the early Christian community/2:42-47/4:32-35/5:11-16
Paul persecutes the Church/9:1-2/22:1-5/26:2-11
The vision on the road to Damascus/9:3-18/22:6-21/26:12-18
////</source>
        <translation>[[পুঃনিঃ: শামু-রাজা-বংশ]]
গিলবোয়া পর্বতে যুদ্ধ ও সৌলের মৃত্যু/১ শামু*৩১:১-১৩/১ বংশ*১০:১-১৪
দাউদের রাজপদে অভিষেক/২ শামু*৫:১-৩/১ বংশ*১১:১-৩
যেরুসালেম অধিকার/২ শামু*৫:৬-১০/১ বংশ*১১:৪-৯
ফিলিস্তিনিদের উপর বিজয়/২ শামু*৫:১৭-২৫/১ বংশ*১৪:৮-১৬
যেরুসালেমে মঞ্জুষা/২ শামু*৬:১২-১৯/১ বংশ*১৫:২৫-২৯; ১৬:১-৩
নাথানের ভাববাণী/২ শামু*৭:১-১৭/১ বংশ*১৭:১-১৫
দাউদের যুদ্ধসমূহ/২ শামু*৮:১-১৪/১ বংশ*১৮:১-১৩
আম্মোনীয়দের বিরুদ্ধে প্রথম অভিযান/২ শামু*১০:১-১৪/১ বংশ*১৯:১-১৫
লোকগণনা ও মহামারী/২ শামু*২৪:১-২৫/১ বংশ*২১:১-২৮
গিবেয়োনে সলোমনের স্বপ্ন/১ রাজা*৩:৪-১৫/২ বংশ*১:৩-১২
মন্দির নির্মাণ/১ রাজা*৬:১-৩০/২ বংশ*৩:১-১৩
মন্দিরে মঞ্জুষা আনয়ন/১ রাজা*৮:১-১৩/২ বংশ*৫:২-১৪; ৬:১-২
সলোমনের প্রার্থনা/১ রাজা*৮:১৪-৬৪/২ বংশ*৬:৩-৪০; ৭:৪-১০
সলোমনের কাছে প্রভুর দ্বিতীয় আবির্ভাব/১ রাজা*৯:১-১৪/২ বংশ*৭:১১-২২; ৮:১-৬
সলোমনের কাছে সেবার রানীর আগমন/১ রাজা*১০:১-২৫/২ বংশ*৯:১-২৪
সিখেমে জনসমাবেশ ও রাজ্য বিভাজন/১ রাজা*১২:১-২৫/২ বংশ*১০:১-১৯; ১১:১-৪
[[পুঃনিঃ: রাজা-বংশ-ইশা-যেরে]]
সেন্নাখেরিবের আক্রমণ/২ রাজা*১৮:১৩-১৬/২ বংশ*৩২:১-৮/ইশা*৩৬:১
সেন্নাখেরিবের দূত প্রেরণ/২ রাজা*১৮:১৭-৩৭; ১৯:১-১৯/২ বংশ*৩২:৯-২০/ইশা*৩৬:২-২২; ৩৭:১-২০
ইশাইয়ার হস্তক্ষেপ/২ রাজা*১৯:২০-৩৪//ইশা*৩৭:২১-৩৫
আসিরিয়ার পরাজয়/২ রাজা*১৯:৩৫-৩৭/২ বংশ*৩২:২১-২৩/ইশা*৩৭:৩৬-৩৮
হেজেকিয়ার অসুস্থতা ও আরোগ্য/২ রাজা*২০:১-১৯/২ বংশ*৩২:২৪-৩১/ইশা*৩৮:১-২২; ৩৯:১-৮
যেরুসালেমের পতন/২ রাজা*২৫:১-৩০/যেরে*৫২:৪-৩৪/যেরে*৩৯:১-১০
[[পুঃনিঃ: সামসঙ্গীত]]
বিলাপ/সাম*১৪:১-৭/সাম*৫৩:২-৭
বিলাপ/সাম*৪০:১৪-১৮/সাম*৭০:২-৬
প্রভাতী স্তোত্র/সাম*৫৭:৮-১২; ৬০:৭-১৩/সাম*১০৮:২-১৩
[[পুঃনিঃ: বিবিধ]]
দশ আজ্ঞা/যাত্রা*২০:২-১৭/দ্বিঃবিঃ*৫:৬-২১
ধন্যবাদ-স্তোত্র/২ শামু*২২:২-৫১/সাম*১৮:২-৫১
ধন্যবাদ-স্তোত্র/১ বংশ*১৬:৮-৩৬/সাম*১০৫:১-১৫; ৯৬:১-১০; ১০৬:১, ৪৭-৪৮
ভাবীকালের বিষয়ে দৈববাণী/ইশা*২:২-৪/মিখা*৪:১-৩
[[নূতন নিয়মে পুরাতন নিয়ম]]
ঈশ্বর তাদের পুরুষ ও নারী করে সৃষ্টি করলেন/আদি*১,২৭; আদি*৫,২/মথি*১৯,৪; মার্ক*১০,৬
তোমার শত্রুদের তোমার পাদপীঠ/সাম*১১০,১/মথি*২২,৪৪; মার্ক*১২,৩৬; লুক*২০,৪২; প্রেরিত*২,৩৪; ১ করি*১৫,২৫; হিব্রু*১,১৩
কুমারী গর্ভধারণ করে পুত্রের জন্ম দেবে/ইশা*৭,১৪/মথি*১,২৩
বেথলেহেম থেকে আসবেন এক শাসনকর্তা/মিখা*৫,১; ২ শামু*৫,২/মথি*২,৬
মিশর থেকে আমি আমার পুত্রকে ডেকে আনলাম/হোশেয়া*১১,১/মথি*২,১৫
রাহেল তার সন্তানদের জন্য কাঁদছে/যেরে*৩১,১৫/মথি*২,১৮
মরুপ্রান্তরে এক কণ্ঠস্বর ঘোষণা করছে/ইশা*৪০,৩/মথি*৩,৩; মার্ক*১,৩; লুক*৩,৪; যোহন*১,২৩
প্রতিটি উপত্যকা ভরাট করা হবে/ইশা*৪০,৪; ইশা*৪০,৫/লুক*৩,৫; লুক*৩,৬
মানুষ কেবল রুটিতে বাঁচে না/দ্বিঃবিঃ*৮,৩/মথি*৪,৪; লুক*৪,৪
তিনি তোমার বিষয়ে তাঁর দূতদের আজ্ঞা দেবেন/সাম*৯১,১১; সাম*৯১,১২/মথি*৪,৬; লুক*৪,১০; লুক*৪,১১
তোমার প্রভু ঈশ্বরকে পরীক্ষা করবে না/দ্বিঃবিঃ*৬,১৬/মথি*৪,৭; লুক*৪,১২
তোমার প্রভু ঈশ্বরকে প্রণাম করবে, কেবল তাঁরই সেবা করবে/দ্বিঃবিঃ*৬,১৩/মথি*৪,১০; লুক*৪,৮
অন্ধকারে বসে থাকা জাতি এক মহান আলো দেখল/ইশা*৮,২৩; ইশা*৯,১/মথি*৪,১৫; মথি*৪,১৬
বিনম্রেরা দেশের অধিকারী হবে/সাম*৩৭,১১/মথি*৫,৫
নরহত্যা করবে না/যাত্রা*২০,১৩; দ্বিঃবিঃ*৫,১৭/মথি*৫,২১; রো*১৩,৯; যাকোব*২,১১
ব্যভিচার করবে না/যাত্রা*২০,১৪; দ্বিঃবিঃ*৫,১৮/মথি*৫,২৭; রো*১৩,৯; যাকোব*২,১১
তাকে ত্যাগপত্র দেবে/দ্বিঃবিঃ*২৪,১/মথি*৫,৩১; মথি*১৯,৭; মার্ক*১০,৪
মিথ্যা শপথ করবে না/লেবীয়*১৯,১২; গণনা*৩০,৩/মথি*৫,৩৩
চোখের বদলে চোখ/যাত্রা*২১,২৪; লেবীয়*২৪,২০; দ্বিঃবিঃ*১৯,২১/মথি*৫,৩৮
প্রতিবেশীকে নিজের মতো ভালবাসবে/লেবীয়*১৯,১৮/মথি*৫,৪৩; মথি*১৯,১৯; মথি*২২,৩৯; মার্ক*১২,৩১; রো*১৩,৯; গা*৫,১৪
অন্যের কাছে যেমন ব্যবহার চাও, তাদের সঙ্গেও তেমন করো/তোবিত*৪,১৫/মথি*৭,১২; লুক*৬,৩১
অন্যায়কারী সকলে, আমার কাছ থেকে দূর হও/সাম*৬,৯/মথি*৭,২৩; লুক*১৩,২৭
তিনি আমাদের দুর্বলতা তুলে নিলেন/ইশা*৫৩,৪/মথি*৮,১৭; ১ পি*২,২৪
আমি দয়া চাই, বলিদান নয়/হোশেয়া*৬,৬/মথি*৯,১৩; মথি*১২,৭
মানুষের শত্রু হবে তার নিজের পরিবারের লোক/মিখা*৭,৬/মথি*১০,৩৫; মথি*১০,৩৬; লুক*১২,৫৩
অন্ধেরা দেখে, বধিরেরা শোনে/ইশা*৩৫,৫; ইশা*৩৫,৬; ইশা*৬১,১/মথি*১১,৫; লুক*৭,২২
দেখ, আমি তোমার আগে আমার দূতকে পাঠাচ্ছি/মালাখি*৩,১/মথি*১১,১০; মার্ক*১,২; লুক*৭,২৭
তোমাকে পাতালে নামিয়ে দেওয়া হবে/ইশা*১৪,১৩; ইশা*১৪,১৫/মথি*১১,২৩; লুক*১০,১৫
তোমরা প্রাণে বিশ্রাম পাবে/যেরে*৬,১৬/মথি*১১,২৯
দাউদ অর্পণ-রুটি খেয়েছিলেন/১ শামু*২১,৭/মথি*১২,৩; মথি*১২,৪; মার্ক*২,২৫; মার্ক*২,২৬; লুক*৬,৩; লুক*৬,৪
এই আমার দাস, যাঁকে আমি মনোনীত করেছি/ইশা*৪২,১; ইশা*৪২,২; ইশা*৪২,৩; ইশা*৪২,৪/মথি*১২,১৮; মথি*১২,১৯; মথি*১২,২০; মথি*১২,২১
তিন দিন তিন রাত মাছের পেটে/যোনা*২,১/মথি*১২,৪০
তোমরা শুনবে, কিন্তু বুঝবে না/ইশা*৬,৯; ইশা*৬,১০/মথি*১৩,১৪; মথি*১৩,১৫; মার্ক*৪,১২; লুক*৮,১০; প্রেরিত*২৮,২৬; প্রেরিত*২৮,২৭
আমি উপমার মধ্য দিয়ে মুখ খুলব/সাম*৭৮,২/মথি*১৩,৩৫
তোমার পিতা ও মাতাকে সম্মান করো/যাত্রা*২০,১২; দ্বিঃবিঃ*৫,১৬/মথি*১৫,৪; মথি*১৯,১৯; মার্ক*৭,১০; এফে*৬,২; এফে*৬,৩
যে পিতা বা মাতাকে অভিশাপ দেয়, তার মৃত্যুদণ্ড হবে/যাত্রা*২১,১৭; লেবীয়*২০,৯/মথি*১৫,৪; মার্ক*৭,১০
এই জাতি মুখেই আমাকে সম্মান করে/ইশা*২৯,১৩/মথি*১৫,৮; মথি*১৫,৯; মার্ক*৭,৬; মার্ক*৭,৭
তিনি প্রত্যেককে তার কাজ অনুসারে প্রতিফল দেবেন/সাম*৬২,১৩; প্রবচন*২৪,১২/মথি*১৬,২৭; রো*২,৬; প্রকাশ*২২,১২
প্রথমে এলিয় আসবেন/মালাখি*৩,২৩; মালাখি*৩,২৪/মথি*১৭,১০; মথি*১৭,১১; মার্ক*৯,১১; মার্ক*৯,১২
সেখানে তাদের কীট মরে না/ইশা*৬৬,২৪/মার্ক*৯,৪৮
দুই বা তিনজন সাক্ষীর কথায়/দ্বিঃবিঃ*১৯,১৫/মথি*১৮,১৬; ২ করি*১৩,১; ১ তি*৫,১৯
দুজনে একদেহ হবে/আদি*২,২৪/মথি*১৯,৫; মার্ক*১০,৭; মার্ক*১০,৮; ১ করি*৬,১৬; এফে*৫,৩১
দ্বিতীয় ফলকের আজ্ঞাগুলি/দ্বিঃবিঃ*৫,১৬; দ্বিঃবিঃ*৫,১৭; দ্বিঃবিঃ*৫,১৮; দ্বিঃবিঃ*৫,১৯; দ্বিঃবিঃ*৫,২০/মথি*১৯,১৮; মথি*১৯,১৯; মার্ক*১০,১৯; লুক*১৮,২০
দেখ, তোমার রাজা গাধার পিঠে চড়ে তোমার কাছে আসছেন/জাখা*৯,৯; ইশা*৬২,১১/মথি*২১,৫; যোহন*১২,১৫
ধন্য তিনি, যিনি প্রভুর নামে আসছেন/সাম*১১৮,২৫; সাম*১১৮,২৬/মথি*২১,৯; মথি*২৩,৩৯; মার্ক*১১,৯; লুক*১৩,৩৫; লুক*১৯,৩৮; যোহন*১২,১৩
আমার গৃহ প্রার্থনাগৃহ বলে অভিহিত হবে/ইশা*৫৬,৭; যেরে*৭,১১/মথি*২১,১৩; মার্ক*১১,১৭; লুক*১৯,৪৬
শিশু ও দুগ্ধপোষ্যদের মুখ থেকে/সাম*৮,৩/মথি*২১,১৬
এক ব্যক্তি একটি আঙুরখেত করলেন/ইশা*৫,১; ইশা*৫,২/মথি*২১,৩৩; মার্ক*১২,১; লুক*২০,৯
গাঁথকেরা যে পাথর বাতিল করেছিল/সাম*১১৮,২২; সাম*১১৮,২৩/মথি*২১,৪২; মার্ক*১২,১০; মার্ক*১২,১১; লুক*২০,১৭
বাতিল পাথরই হয়ে উঠেছে কোণের প্রধান পাথর/সাম*১১৮,২২/প্রেরিত*৪,১১; ১ পি*২,৭
ভাইয়ের জন্য বংশ রক্ষা করবে/দ্বিঃবিঃ*২৫,৫/মথি*২২,২৪; মার্ক*১২,১৯; লুক*২০,২৮
আমি আব্রাহামের, ইসায়াকের ও যাকোবের ঈশ্বর/যাত্রা*৩,৬/মথি*২২,৩২; মার্ক*১২,২৬; লুক*২০,৩৭; প্রেরিত*৭,৩২
তোমার সমস্ত হৃদয় দিয়ে তোমার প্রভু ঈশ্বরকে ভালবাসবে/দ্বিঃবিঃ*৬,৪; দ্বিঃবিঃ*৬,৫/মথি*২২,৩৭; মার্ক*১২,২৯; মার্ক*১২,৩০; লুক*১০,২৭
সর্বনাশা ঘৃণ্য বস্তু/দা*৯,২৭; দা*১১,৩১; দা*১২,১১/মথি*২৪,১৫; মার্ক*১৩,১৪
সূর্য অন্ধকার হয়ে যাবে/ইশা*১৩,১০; ইশা*৩৪,৪/মথি*২৪,২৯; মার্ক*১৩,২৪; মার্ক*১৩,২৫
মেঘবাহনে মানবপুত্রের আগমন/দা*৭,১৩/মথি*২৪,৩০; মথি*২৬,৬৪; মার্ক*১৩,২৬; মার্ক*১৪,৬২; লুক*২১,২৭; প্রকাশ*১,৭
সন্ধির রক্ত/যাত্রা*২৪,৮/মথি*২৬,২৮; মার্ক*১৪,২৪; হিব্রু*৯,২০
আমি পালককে আঘাত করব/জাখা*১৩,৭/মথি*২৬,৩১; মার্ক*১৪,২৭
তিনি অপরাধীদের মধ্যে গণ্য হলেন/ইশা*৫৩,১২/লুক*২২,৩৭
ত্রিশটি রুপোর মুদ্রা/জাখা*১১,১২; জাখা*১১,১৩/মথি*২৭,৯; মথি*২৭,১০
তারা আমার পোশাক নিজেদের মধ্যে ভাগ করে নিল/সাম*২২,১৯/মথি*২৭,৩৫; মার্ক*১৫,২৪; লুক*২৩,৩৪; যোহন*১৯,২৪
তারা মাথা নাড়ে/সাম*২২,৮; সাম*১০৯,২৫/মথি*২৭,৩৯; মার্ক*১৫,২৯
সে ঈশ্বরে ভরসা রেখেছে, ঈশ্বর তাকে উদ্ধার করুন/সাম*২২,৯; প্রজ্ঞা*২,১৮/মথি*২৭,৪৩
ঈশ্বর আমার, ঈশ্বর আমার, কেন আমায় পরিত্যাগ করেছ/সাম*২২,২/মথি*২৭,৪৬; মার্ক*১৫,৩৪
পিপাসায় তারা আমাকে সিরকা খেতে দিল/সাম*৬৯,২২/মথি*২৭,৩৪; মথি*২৭,৪৮; মার্ক*১৫,৩৬; যোহন*১৯,২৯
পর্বতমালা, আমাদের উপর চাপা পড়ো/হোশেয়া*১০,৮/লুক*২৩,৩০; প্রকাশ*৬,১৬
তোমার হাতে আমার আত্মা সমর্পণ করি/সাম*৩১,৬/লুক*২৩,৪৬
তিনি পিতাদের হৃদয় সন্তানদের দিকে ফেরাবেন/মালাখি*৩,২৪; সিরা*৪৮,১০/লুক*১,১৭
ঈশ্বরের কাছে কিছুই অসম্ভব নয়/আদি*১৮,১৪/লুক*১,৩৭
প্রত্যেক প্রথমজাত পুরুষসন্তান প্রভুর উদ্দেশে পবিত্র হবে/যাত্রা*১৩,২; যাত্রা*১৩,১২/লুক*২,২৩
এক জোড়া ঘুঘু বা দুটি কবুতরছানা/লেবীয়*১২,৮/লুক*২,২৪
জাতিগুলির জন্য আলো/ইশা*৪২,৬; ইশা*৪৯,৬/লুক*২,৩২; প্রেরিত*১৩,৪৭
প্রভুর আত্মা আমার উপরে আছেন/ইশা*৬১,১; ইশা*৬১,২; ইশা*৫৮,৬/লুক*৪,১৮; লুক*৪,১৯
তোমার গৃহের জন্য উদ্যোগ আমাকে গ্রাস করবে/সাম*৬৯,১০/যোহন*২,১৭
মোশী যেমন সাপটিকে উঁচুতে তুলেছিলেন/গণনা*২১,৯/যোহন*৩,১৪
তিনি তাদের খেতে দিলেন স্বর্গের রুটি/সাম*৭৮,২৪; যাত্রা*১৬,৪; নেহে*৯,১৫/যোহন*৬,৩১
তারা সকলে ঈশ্বরের কাছে শিক্ষা পাবে/ইশা*৫৪,১৩/যোহন*৬,৪৫
দুজনের সাক্ষ্য সত্য/দ্বিঃবিঃ*১৭,৬; দ্বিঃবিঃ*১৯,১৫/যোহন*৮,১৭
আমি বলেছি, তোমরা দেবতা/সাম*৮২,৬/যোহন*১০,৩৪
প্রভু, আমাদের বাণী কে বিশ্বাস করেছে/ইশা*৫৩,১/যোহন*১২,৩৮; রো*১০,১৬
তিনি তাদের চোখ অন্ধ করেছেন/ইশা*৬,১০/যোহন*১২,৪০
যে আমার রুটি খেয়েছে, সে-ই আমার বিরুদ্ধে গোড়ালি তুলেছে/সাম*৪১,১০/যোহন*১৩,১৮
তারা অকারণে আমাকে ঘৃণা করেছে/সাম*৩৫,১৯; সাম*৬৯,৫/যোহন*১৫,২৫
তাঁর একটি হাড়ও ভাঙা হবে না/যাত্রা*১২,৪৬; গণনা*৯,১২; সাম*৩৪,২১/যোহন*১৯,৩৬
যাঁকে তারা বিদ্ধ করেছে, তাঁর দিকে তারা তাকাবে/জাখা*১২,১০/যোহন*১৯,৩৭; প্রকাশ*১,৭
তার পদ অন্য কেউ গ্রহণ করুক/সাম*৬৯,২৬; সাম*১০৯,৮/প্রেরিত*১,২০
আমি সমস্ত মানুষের উপর আমার আত্মা ঢেলে দেব/যোয়েল*৩,১; যোয়েল*৩,২; যোয়েল*৩,৩; যোয়েল*৩,৪/প্রেরিত*২,১৭; প্রেরিত*২,১৮; প্রেরিত*২,১৯; প্রেরিত*২,২০
যে কেউ প্রভুর নাম করে, সে পরিত্রাণ পাবে/যোয়েল*৩,৫/প্রেরিত*২,২১; রো*১০,১৩
আমি সর্বদা প্রভুকে আমার সামনে দেখতাম/সাম*১৬,৮; সাম*১৬,৯; সাম*১৬,১০; সাম*১৬,১১/প্রেরিত*২,২৫; প্রেরিত*২,২৬; প্রেরিত*২,২৭; প্রেরিত*২,২৮
তুমি তোমার পুণ্যজনকে ক্ষয় দেখতে দেবে না/সাম*১৬,১০/প্রেরিত*২,৩১; প্রেরিত*১৩,৩৫
ঈশ্বর শপথ করেছিলেন, তাঁর বংশের একজনকে তাঁর সিংহাসনে বসাবেন/সাম*১৩২,১১; ২ শামু*৭,১২/প্রেরিত*২,৩০
ঈশ্বর আমার মতো একজন নবীকে উত্থাপন করবেন/দ্বিঃবিঃ*১৮,১৫; দ্বিঃবিঃ*১৮,১৮/প্রেরিত*৩,২২; প্রেরিত*৭,৩৭
যে সেই নবীর কথা শুনবে না/দ্বিঃবিঃ*১৮,১৯; লেবীয়*২৩,২৯/প্রেরিত*৩,২৩
তোমার বংশে পৃথিবীর সমস্ত গোষ্ঠী আশীর্বাদ পাবে/আদি*২২,১৮; আদি*২৬,৪/প্রেরিত*৩,২৫
তুমি আকাশ, পৃথিবী ও সমুদ্র নির্মাণ করেছ/যাত্রা*২০,১১; সাম*১৪৬,৬/প্রেরিত*৪,২৪; প্রেরিত*১৪,১৫; প্রকাশ*১৪,৭
জাতিগুলি কেন উত্তাল হল/সাম*২,১; সাম*২,২/প্রেরিত*৪,২৫; প্রেরিত*৪,২৬
তোমার দেশ ও তোমার আত্মীয়স্বজন ছেড়ে যাও/আদি*১২,১/প্রেরিত*৭,৩
তোমার বংশধরেরা বিদেশে প্রবাসী হবে/আদি*১৫,১৩; আদি*১৫,১৪/প্রেরিত*৭,৬; প্রেরিত*৭,৭
এক নতুন রাজা উঠলেন, যিনি যোসেফকে জানতেন না/যাত্রা*১,৮/প্রেরিত*৭,১৮
কে তোমাকে আমাদের উপরে শাসনকর্তা ও বিচারক করেছে/যাত্রা*২,১৪/প্রেরিত*৭,২৭; প্রেরিত*৭,২৮; প্রেরিত*৭,৩৫
পায়ের জুতো খুলে ফেলো, এ পবিত্র ভূমি/যাত্রা*৩,৫/প্রেরিত*৭,৩৩
আমি আমার জনগণের দুর্দশা দেখেছি/যাত্রা*৩,৭; যাত্রা*৩,৮; যাত্রা*৩,১০/প্রেরিত*৭,৩৪
আমাদের জন্য এমন দেবতা গড়ো, যারা আমাদের আগে আগে চলবে/যাত্রা*৩২,১; যাত্রা*৩২,২৩/প্রেরিত*৭,৪০
মরুপ্রান্তরে তোমরা কি আমার উদ্দেশে বলি উৎসর্গ করেছিলে/আমোস*৫,২৫; আমোস*৫,২৬; আমোস*৫,২৭/প্রেরিত*৭,৪২; প্রেরিত*৭,৪৩
স্বর্গ আমার সিংহাসন, পৃথিবী আমার পাদপীঠ/ইশা*৬৬,১; ইশা*৬৬,২/প্রেরিত*৭,৪৯; প্রেরিত*৭,৫০
মেষের মতো তাঁকে বধ্যভূমিতে নিয়ে যাওয়া হল/ইশা*৫৩,৭; ইশা*৫৩,৮/প্রেরিত*৮,৩২; প্রেরিত*৮,৩৩
আমার মনের মতো মানুষ/সাম*৮৯,২১; ১ শামু*১৩,১৪/প্রেরিত*১৩,২২
তুমি আমার পুত্র, আজ আমি তোমাকে জন্ম দিয়েছি/সাম*২,৭/প্রেরিত*১৩,৩৩; হিব্রু*১,৫; হিব্রু*৫,৫
দাউদের কাছে প্রতিশ্রুত পবিত্র ও নিশ্চিত আশীর্বাদ/ইশা*৫৫,৩/প্রেরিত*১৩,৩৪
দেখ, উপহাসকারীরা, বিস্মিত হও/হাবা*১,৫/প্রেরিত*১৩,৪১
আমি দাউদের পতিত তাঁবু আবার গড়ে তুলব/আমোস*৯,১১; আমোস*৯,১২/প্রেরিত*১৫,১৬; প্রেরিত*১৫,১৭
তোমার জাতির নেতার নিন্দা করবে না/যাত্রা*২২,২৭/প্রেরিত*২৩,৫
ধার্মিক বিশ্বাসেই বাঁচবে/হাবা*২,৪/রো*১,১৭; গা*৩,১১; হিব্রু*১০,৩৮
জাতিগুলির মধ্যে ঈশ্বরের নাম নিন্দিত হচ্ছে/ইশা*৫২,৫; এজে*৩৬,২০/রো*২,২৪
যেন তোমার কথায় তুমি ন্যায়পরায়ণ প্রতিপন্ন হও/সাম*৫১,৬/রো*৩,৪
ধার্মিক কেউ নেই, একজনও নেই/সাম*১৪,১; সাম*১৪,২; সাম*১৪,৩/রো*৩,১০; রো*৩,১১; রো*৩,১২
তাদের কণ্ঠ খোলা কবর/সাম*৫,১০; সাম*১৪০,৪/রো*৩,১৩
তাদের মুখ অভিশাপে পূর্ণ/সাম*১০,৭/রো*৩,১৪
রক্তপাত করতে তাদের পা দ্রুত ছোটে/ইশা*৫৯,৭; ইশা*৫৯,৮; প্রবচন*১,১৬/রো*৩,১৫; রো*৩,১৬; রো*৩,১৭
তাদের চোখে ঈশ্বরভয় নেই/সাম*৩৬,২/রো*৩,১৮
ঈশ্বরের সামনে কোনো জীবিত মানুষ ধার্মিক নয়/সাম*১৪৩,২/রো*৩,২০; গা*২,১৬
আব্রাহাম ঈশ্বরে বিশ্বাস করলেন/আদি*১৫,৬/রো*৪,৩; রো*৪,২২; গা*৩,৬; যাকোব*২,২৩
ধন্য তারা, যাদের অপরাধ ক্ষমা করা হয়েছে/সাম*৩২,১; সাম*৩২,২/রো*৪,৭; রো*৪,৮
আমি তোমাকে বহু জাতির পিতা করেছি/আদি*১৭,৫/রো*৪,১৭
তোমার বংশ এমনই হবে/আদি*১৫,৫/রো*৪,১৮
লোভ করবে না/যাত্রা*২০,১৭; দ্বিঃবিঃ*৫,২১/রো*৭,৭; রো*১৩,৯
তোমার জন্য আমরা সারাদিন মৃত্যুর মুখে/সাম*৪৪,২৩/রো*৮,৩৬
ইসায়াকের মধ্য দিয়েই তোমার বংশ পরিচিত হবে/আদি*২১,১২/রো*৯,৭; হিব্রু*১১,১৮
সারার একটি ছেলে হবে/আদি*১৮,১০/রো*৯,৯
বড়জন ছোটজনের দাস হবে/আদি*২৫,২৩/রো*৯,১২
যাকোবকে আমি ভালবেসেছি, কিন্তু এসৌকে অগ্রাহ্য করেছি/মালাখি*১,২; মালাখি*১,৩/রো*৯,১৩
আমি যাকে দয়া করতে চাই, তাকেই দয়া করব/যাত্রা*৩৩,১৯/রো*৯,১৫
এই উদ্দেশ্যেই আমি তোমাকে উত্থাপন করেছি/যাত্রা*৯,১৬/রো*৯,১৭
গড়া পাত্র কি তার কুমোরকে বলবে/ইশা*২৯,১৬; ইশা*৪৫,৯/রো*৯,২০
যারা আমার জাতি ছিল না, তারা ঈশ্বরের সন্তান হবে/হোশেয়া*২,২৫; হোশেয়া*২,১/রো*৯,২৫; রো*৯,২৬; ১ পি*২,১০
কেবল অবশিষ্ট অংশই পরিত্রাণ পাবে/ইশা*১০,২২; ইশা*১০,২৩/রো*৯,২৭; রো*৯,২৮
প্রভু যদি আমাদের জন্য বংশ অবশিষ্ট না রাখতেন/ইশা*১,৯/রো*৯,২৯
সিয়োনে স্থাপিত এক বাধার পাথর/ইশা*২৮,১৬; ইশা*৮,১৪/রো*৯,৩৩; রো*১০,১১; ১ পি*২,৬; ১ পি*২,৮
যে এগুলি পালন করে, সে এগুলির দ্বারা বাঁচবে/লেবীয়*১৮,৫/রো*১০,৫; গা*৩,১২
বাণী তোমার কাছেই আছে/দ্বিঃবিঃ*৩০,১২; দ্বিঃবিঃ*৩০,১৩; দ্বিঃবিঃ*৩০,১৪/রো*১০,৬; রো*১০,৭; রো*১০,৮
যারা শুভসংবাদ আনে, তাদের পা কত সুন্দর/ইশা*৫২,৭; নাহুম*২,১/রো*১০,১৫
তাদের কণ্ঠস্বর সারা পৃথিবীতে ছড়িয়ে পড়েছে/সাম*১৯,৫/রো*১০,১৮
যারা জাতি নয়, তাদের দিয়ে আমি তোমাদের ঈর্ষান্বিত করব/দ্বিঃবিঃ*৩২,২১/রো*১০,১৯
যারা আমাকে খোঁজেনি, তারা আমাকে পেয়েছে/ইশা*৬৫,১; ইশা*৬৫,২/রো*১০,২০; রো*১০,২১
প্রভু, তারা তোমার নবীদের হত্যা করেছে/১ রাজা*১৯,১০; ১ রাজা*১৯,১৮/রো*১১,৩; রো*১১,৪
ঈশ্বর তাদের দিয়েছেন জড়তার আত্মা/দ্বিঃবিঃ*২৯,৩; ইশা*২৯,১০/রো*১১,৮
তাদের ভোজের টেবিল ফাঁদ হয়ে উঠুক/সাম*৬৯,২৩; সাম*৬৯,২৪/রো*১১,৯; রো*১১,১০
সিয়োন থেকে মুক্তিদাতা আসবেন/ইশা*৫৯,২০; ইশা*৫৯,২১; ইশা*২৭,৯/রো*১১,২৬; রো*১১,২৭
প্রভুর মন কে জেনেছে/ইশা*৪০,১৩/রো*১১,৩৪; ১ করি*২,১৬
কে আগে তাঁকে কিছু দিয়েছে/যোব*৪১,৩/রো*১১,৩৫
প্রতিশোধ নেওয়া আমারই কাজ, আমিই প্রতিফল দেব/দ্বিঃবিঃ*৩২,৩৫/রো*১২,১৯; হিব্রু*১০,৩০
তোমার শত্রু ক্ষুধার্ত হলে তাকে খেতে দাও/প্রবচন*২৫,২১; প্রবচন*২৫,২২/রো*১২,২০
প্রতিটি হাঁটু আমার সামনে নত হবে/ইশা*৪৫,২৩/রো*১৪,১১; ফিলি*২,১০; ফিলি*২,১১
তোমার নিন্দুকদের নিন্দা আমার উপরে পড়েছে/সাম*৬৯,১০/রো*১৫,৩
জাতিগুলির মধ্যে আমি তোমার স্তুতি করব/সাম*১৮,৫০; ২ শামু*২২,৫০/রো*১৫,৯
হে জাতিসকল, তাঁর জনগণের সঙ্গে আনন্দ করো/দ্বিঃবিঃ*৩২,৪৩/রো*১৫,১০
হে সকল জাতি, প্রভুর প্রশংসা করো/সাম*১১৭,১/রো*১৫,১১
যেসের মূল উঠবেন জাতিগুলিকে শাসন করতে/ইশা*১১,১০/রো*১৫,১২
যাদের কাছে তাঁর কথা বলা হয়নি, তারা দেখবে/ইশা*৫২,১৫/রো*১৫,২১
আমি জ্ঞানীদের জ্ঞান ধ্বংস করব/ইশা*২৯,১৪/১ করি*১,১৯
যে গর্ব করে, সে প্রভুতেই গর্ব করুক/যেরে*৯,২৩/১ করি*১,৩১; ২ করি*১০,১৭
যা কোনো চোখ দেখেনি/ইশা*৬৪,৩/১ করি*২,৯
তিনি জ্ঞানীদের তাদের চাতুরীতেই ধরেন/যোব*৫,১৩/১ করি*৩,১৯
প্রভু জ্ঞানীদের চিন্তা জানেন/সাম*৯৪,১১/১ করি*৩,২০
তোমাদের মধ্য থেকে দুষ্টকে দূর করো/দ্বিঃবিঃ*১৭,৭; দ্বিঃবিঃ*২২,২৪/১ করি*৫,১৩
মাড়াই করার সময় বলদের মুখে জালতি বাঁধবে না/দ্বিঃবিঃ*২৫,৪/১ করি*৯,৯; ১ তি*৫,১৮
লোকেরা খেতে ও পান করতে বসল/যাত্রা*৩২,৬/১ করি*১০,৭
পৃথিবী প্রভুরই/সাম*২৪,১/১ করি*১০,২৬
বিদেশি ভাষায় আমি এই জাতির সঙ্গে কথা বলব/ইশা*২৮,১১; ইশা*২৮,১২/১ করি*১৪,২১
তিনি সবকিছু তাঁর পায়ের নিচে রেখেছেন/সাম*৮,৭/১ করি*১৫,২৭; এফে*১,২২
এসো, খাই-দাই, কারণ কাল আমরা মরব/ইশা*২২,১৩/১ করি*১৫,৩২
প্রথম মানুষ আদম জীবন্ত প্রাণী হলেন/আদি*২,৭/১ করি*১৫,৪৫
মৃত্যু জয়ে গ্রাসিত হয়েছে/ইশা*২৫,৮/১ করি*১৫,৫৪
মৃত্যু, কোথায় তোমার হুল/হোশেয়া*১৩,১৪/১ করি*১৫,৫৫
অন্ধকারের মধ্য থেকে আলো জ্বলে উঠুক/আদি*১,৩/২ করি*৪,৬
আমি বিশ্বাস করেছি, তাই কথা বলেছি/সাম*১১৬,১০/২ করি*৪,১৩
অনুকূল সময়ে আমি তোমার কথা শুনেছি/ইশা*৪৯,৮/২ করি*৬,২
আমি তাদের মধ্যে বাস করব, তাদের ঈশ্বর হব/লেবীয়*২৬,১১; লেবীয়*২৬,১২; এজে*৩৭,২৭/২ করি*৬,১৬
তাদের মধ্য থেকে বেরিয়ে এসো, আলাদা হও/ইশা*৫২,১১/২ করি*৬,১৭
আমি তোমাদের পিতা হব/২ শামু*৭,১৪; ১ বংশ*১৭,১৩/২ করি*৬,১৮; হিব্রু*১,৫
যে বেশি কুড়িয়েছিল, তার কিছু বাড়তি হয়নি/যাত্রা*১৬,১৮/২ করি*৮,১৫
তিনি দরিদ্রদের মধ্যে অকাতরে দান করেছেন/সাম*১১২,৯/২ করি*৯,৯
তোমার মধ্যে সমস্ত জাতি আশীর্বাদ পাবে/আদি*১২,৩; আদি*১৮,১৮/গা*৩,৮
যে বিধানের সমস্ত কথা পালন করে না, সে অভিশপ্ত/দ্বিঃবিঃ*২৭,২৬/গা*৩,১০
যে গাছে টাঙানো হয়, সে অভিশপ্ত/দ্বিঃবিঃ*২১,২৩/গা*৩,১৩
তোমার বংশকে, অর্থাৎ খ্রিষ্টকে/আদি*১২,৭; আদি*১৩,১৫; আদি*১৭,৮/গা*৩,১৬
বন্ধ্যা, যে সন্তান প্রসব করেনি, আনন্দ করো/ইশা*৫৪,১/গা*৪,২৭
দাসী ও তার ছেলেকে তাড়িয়ে দাও/আদি*২১,১০/গা*৪,৩০
তিনি ঊর্ধ্বে উঠে বন্দিদের নিয়ে গেলেন/সাম*৬৮,১৯/এফে*৪,৮
প্রত্যেকে প্রতিবেশীর কাছে সত্য কথা বলো/জাখা*৮,১৬/এফে*৪,২৫
ক্রুদ্ধ হও, কিন্তু পাপ কোরো না/সাম*৪,৫/এফে*৪,২৬
প্রভু তাঁর আপনজনদের জানেন/গণনা*১৬,৫/২ তি*২,১৯
ঈশ্বরের সকল দূত তাঁকে প্রণাম করুক/দ্বিঃবিঃ*৩২,৪৩; সাম*৯৭,৭/হিব্রু*১,৬
তিনি তাঁর দূতদের বাতাস করেন/সাম*১০৪,৪/হিব্রু*১,৭
হে ঈশ্বর, তোমার সিংহাসন চিরস্থায়ী/সাম*৪৫,৭; সাম*৪৫,৮/হিব্রু*১,৮; হিব্রু*১,৯
প্রভু, আদিতে তুমি পৃথিবীর ভিত্তি স্থাপন করেছিলে/সাম*১০২,২৬; সাম*১০২,২৭; সাম*১০২,২৮/হিব্রু*১,১০; হিব্রু*১,১১; হিব্রু*১,১২
মানুষ কী যে তুমি তাকে স্মরণ কর/সাম*৮,৫; সাম*৮,৬; সাম*৮,৭/হিব্রু*২,৬; হিব্রু*২,৭; হিব্রু*২,৮
আমার ভাইদের কাছে আমি তোমার নাম ঘোষণা করব/সাম*২২,২৩/হিব্রু*২,১২
এই আমি ও ঈশ্বর আমাকে যে সন্তানদের দিয়েছেন/ইশা*৮,১৭; ইশা*৮,১৮/হিব্রু*২,১৩
আজ যদি তোমরা তাঁর কণ্ঠস্বর শোন/সাম*৯৫,৭; সাম*৯৫,৮; সাম*৯৫,৯; সাম*৯৫,১০; সাম*৯৫,১১/হিব্রু*৩,৭; হিব্রু*৩,৮; হিব্রু*৩,৯; হিব্রু*৩,১০; হিব্রু*৩,১১
সপ্তম দিনে ঈশ্বর বিশ্রাম নিলেন/আদি*২,২/হিব্রু*৪,৪
মেল্কিসেদেকের রীতি অনুসারে চিরকালের যাজক/সাম*১১০,৪/হিব্রু*৫,৬; হিব্রু*৭,১৭; হিব্রু*৭,২১
আমি নিশ্চয় তোমাকে আশীর্বাদ করব, তোমার বংশ বহুগুণ করব/আদি*২২,১৬; আদি*২২,১৭/হিব্রু*৬,১৩; হিব্রু*৬,১৪
শালেমের রাজা মেল্কিসেদেক/আদি*১৪,১৮; আদি*১৪,১৯; আদি*১৪,২০/হিব্রু*৭,১; হিব্রু*৭,২
সবকিছু নমুনা অনুসারে তৈরি করো/যাত্রা*২৫,৪০/হিব্রু*৮,৫
আমি এক নতুন সন্ধি স্থাপন করব/যেরে*৩১,৩১; যেরে*৩১,৩২; যেরে*৩১,৩৩; যেরে*৩১,৩৪/হিব্রু*৮,৮; হিব্রু*৮,৯; হিব্রু*৮,১০; হিব্রু*৮,১১; হিব্রু*৮,১২
আমি আমার বিধান তাদের হৃদয়ে স্থাপন করব/যেরে*৩১,৩৩; যেরে*৩১,৩৪/হিব্রু*১০,১৬; হিব্রু*১০,১৭
তুমি বলি ও নৈবেদ্য চাওনি/সাম*৪০,৭; সাম*৪০,৮; সাম*৪০,৯/হিব্রু*১০,৫; হিব্রু*১০,৬; হিব্রু*১০,৭
প্রভু তাঁর জনগণের বিচার করবেন/দ্বিঃবিঃ*৩২,৩৬; সাম*১৩৫,১৪/হিব্রু*১০,৩০
যিনি আসছেন, তিনি আসবেন, বিলম্ব করবেন না/হাবা*২,৩/হিব্রু*১০,৩৭
হেনোককে তুলে নেওয়া হয়েছিল/আদি*৫,২৪/হিব্রু*১১,৫
যাকোব তাঁর লাঠির মাথায় ভর দিয়ে প্রণাম করলেন/আদি*৪৭,৩১/হিব্রু*১১,২১
প্রভুর শাসনকে অবজ্ঞা কোরো না/প্রবচন*৩,১১; প্রবচন*৩,১২/হিব্রু*১২,৫; হিব্রু*১২,৬
তোমাদের পায়ের জন্য সোজা পথ তৈরি করো/ইশা*৩৫,৩; প্রবচন*৪,২৬/হিব্রু*১২,১২; হিব্রু*১২,১৩
পশুও যদি পর্বত স্পর্শ করে/যাত্রা*১৯,১২; যাত্রা*১৯,১৩/হিব্রু*১২,২০
আমি ভয়ে কাঁপছি/দ্বিঃবিঃ*৯,১৯/হিব্রু*১২,২১
আর একবার আমি আকাশমণ্ডল কাঁপিয়ে তুলব/হগয়*২,৬/হিব্রু*১২,২৬
আমাদের ঈশ্বর গ্রাসকারী আগুন/দ্বিঃবিঃ*৪,২৪/হিব্রু*১২,২৯
আমি কখনও তোমাকে ছেড়ে যাব না, ত্যাগ করব না/দ্বিঃবিঃ*৩১,৬; যোশুয়া*১,৫/হিব্রু*১৩,৫
প্রভু আমার সহায়/সাম*১১৮,৬/হিব্রু*১৩,৬
রাজকীয় বিধান/লেবীয়*১৯,১৮/যাকোব*২,৮
আব্রাহামকে ঈশ্বরের বন্ধু বলা হল/ইশা*৪১,৮; ২ বংশ*২০,৭/যাকোব*২,২৩
ঈশ্বর অহংকারীদের প্রতিরোধ করেন/প্রবচন*৩,৩৪/যাকোব*৪,৬; ১ পি*৫,৫
ভালবাসা বহু পাপ ঢেকে দেয়/প্রবচন*১০,১২/যাকোব*৫,২০; ১ পি*৪,৮
পবিত্র হও, কারণ আমি পবিত্র/লেবীয়*১১,৪৪; লেবীয়*১১,৪৫; লেবীয়*১৯,২/১ পি*১,১৬
সমস্ত মানুষ ঘাসের মতো/ইশা*৪০,৬; ইশা*৪০,৭; ইশা*৪০,৮/১ পি*১,২৪; ১ পি*১,২৫
মনোনীত বংশ, রাজকীয় যাজকসমাজ/যাত্রা*১৯,৬; ইশা*৪৩,২০; ইশা*৪৩,২১/১ পি*২,৯
তিনি কোনো পাপ করেননি/ইশা*৫৩,৯/১ পি*২,২২
তাঁর ক্ষতের দ্বারা তোমরা নিরাময় পেয়েছ/ইশা*৫৩,৫; ইশা*৫৩,৬/১ পি*২,২৪; ১ পি*২,২৫
যে জীবন ভালবাসতে ও সুদিন দেখতে চায়/সাম*৩৪,১৩; সাম*৩৪,১৪; সাম*৩৪,১৫; সাম*৩৪,১৬; সাম*৩৪,১৭/১ পি*৩,১০; ১ পি*৩,১১; ১ পি*৩,১২
তারা যা ভয় করে, তোমরা তা ভয় কোরো না/ইশা*৮,১২; ইশা*৮,১৩/১ পি*৩,১৪; ১ পি*৩,১৫
ধার্মিকই যদি কষ্টে পরিত্রাণ পায়/প্রবচন*১১,৩১/১ পি*৪,১৮
কুকুর তার বমির কাছে ফিরে যায়/প্রবচন*২৬,১১/২ পি*২,২২
প্রভুর কাছে এক দিন হাজার বছরের মতো/সাম*৯০,৪/২ পি*৩,৮
নতুন আকাশ ও নতুন পৃথিবী/ইশা*৬৫,১৭; ইশা*৬৬,২২/২ পি*৩,১৩; প্রকাশ*২১,১
যাজকদের রাজ্য/যাত্রা*১৯,৬/প্রকাশ*১,৬; প্রকাশ*৫,১০
আমিই প্রথম ও আমিই শেষ/ইশা*৪৪,৬; ইশা*৪৮,১২/প্রকাশ*১,১৭; প্রকাশ*২২,১৩
তিনি লোহার দণ্ড দিয়ে তাদের শাসন করবেন/সাম*২,৯/প্রকাশ*২,২৭; প্রকাশ*১২,৫; প্রকাশ*১৯,১৫
দাউদের চাবি/ইশা*২২,২২/প্রকাশ*৩,৭
পবিত্র, পবিত্র, পবিত্র প্রভু/ইশা*৬,৩/প্রকাশ*৪,৮
তারা আর ক্ষুধার্ত হবে না/ইশা*৪৯,১০/প্রকাশ*৭,১৬
ঈশ্বর সমস্ত চোখের জল মুছে দেবেন/ইশা*২৫,৮/প্রকাশ*৭,১৭; প্রকাশ*২১,৪
পতন হয়েছে, মহানগরী বাবিলনের পতন হয়েছে/ইশা*২১,৯/প্রকাশ*১৪,৮; প্রকাশ*১৮,২
সমস্ত জাতি এসে তোমার সামনে প্রণাম করবে/সাম*৮৬,৯/প্রকাশ*১৫,৪
হে আমার জনগণ, তার মধ্য থেকে বেরিয়ে এসো/যেরে*৫১,৪৫/প্রকাশ*১৮,৪
মানুষের মধ্যে ঈশ্বরের আবাস/এজে*৩৭,২৭; লেবীয়*২৬,১২/প্রকাশ*২১,৩
[[]]
[[সুসমাচার: প্রধান ঘটনাবলি]]
দীক্ষাগুরু যোহনের জন্মের পূর্বঘোষণা***১:৫-২২*
মারীয়ার কাছে দূতসংবাদ***১:২৬-৩৮*
এলিজাবেথের কাছে মারীয়ার সাক্ষাৎ***১:৩৯-৫৬*
দীক্ষাগুরু যোহনের জন্ম***১:৫৭-৮০*
যিশুর বংশতালিকা*১:১-১৭**৩:২৩-৩৮*
যোসেফের কাছে যিশুর জন্মের পূর্বঘোষণা*১:১৮-২৫***
যিশুর জন্ম ও মেষপালকেরা***২:১-২০*
মন্দিরে যিশুকে উৎসর্গ***২:২১-৩৮*
পূর্বদেশের পণ্ডিতদের আগমন*২:১-১২***
মিশরে পলায়ন ও শিশুহত্যা*২:১৩-১৮***
নাজারেথে প্রত্যাবর্তন*২:১৯-২৩**২:৩৯-৪০*
মন্দিরে বালক যিশু***২:৪১-৫২*
দীক্ষাগুরু যোহনের প্রচার*৩:১-১২*১:১-৮*৩:১-১৮*১:১৯-২৮
যিশুর দীক্ষাস্নান*৩:১৩-১৭*১:৯-১১*৩:২১-২২*১:২৯-৩৪
যিশুর প্রলোভন*৪:১-১১*১:১২-১৩*৪:১-১৩*
দীক্ষাগুরু যোহনের কারাবাস*৪:১২; ১৪:৩-৫*৬:১৭-২০*৩:১৯-২০*
গালিলেয়ায় প্রচারের সূচনা*৪:১২-১৭*১:১৪-১৫*৪:১৪-১৫*৪:১-৩, ৪৩-৪৫
নাজারেথে প্রত্যাখ্যান*১৩:৫৩-৫৮*৬:১-৬*৪:১৬-৩০*
প্রথম শিষ্যদের আহ্বান*৪:১৮-২২*১:১৬-২০*৫:১-১১*১:৩৫-৫১
লেবির আহ্বান*৯:৯-১৩*২:১৩-১৭*৫:২৭-৩২*
বারোজনকে মনোনয়ন*১০:১-৪*৩:১৩-১৯*৬:১২-১৬*
দীক্ষাগুরু যোহনের মৃত্যু*১৪:১-২, ৬-১২*৬:১৪-১৬, ২১-২৯*৯:৭-৯*
পিতরের বিশ্বাস-ঘোষণা*১৬:১৩-২০*৮:২৭-৩০*৯:১৮-২১*৬:৬৭-৭১
যিশুর রূপান্তর*১৭:১-৯*৯:২-১০*৯:২৮-৩৬*
যেরুসালেমে প্রবেশ*২১:১-১১*১১:১-১১*১৯:২৮-৪০*১২:১২-১৯
মন্দির শুচীকরণ*২১:১২-১৭*১১:১৫-১৯*১৯:৪৫-৪৮*২:১৩-২২
যিশুর বিরুদ্ধে ষড়যন্ত্র ও যুদাসের বিশ্বাসঘাতকতা*২৬:১-৫, ১৪-১৬*১৪:১-২, ১০-১১*২২:১-৬*১১:৪৫-৫৩
বেথানিয়ায় অভিষেক*২৬:৬-১৩*১৪:৩-৯**১২:১-৮
পাস্কাভোজের আয়োজন*২৬:১৭-১৯*১৪:১২-১৬*২২:৭-১৩*
শিষ্যদের পা ধুয়ে দেওয়া****১৩:১-২০
বিশ্বাসঘাতকের বিষয়ে পূর্বঘোষণা*২৬:২০-২৫*১৪:১৭-২১*২২:২১-২৩*১৩:২১-৩০
শেষ ভোজ*২৬:২৬-২৯*১৪:২২-২৫*২২:১৫-২০*১ করি ১১:২৩-২৬
পিতরের অস্বীকারের পূর্বঘোষণা*২৬:৩১-৩৫*১৪:২৭-৩১*২২:৩১-৩৪*১৩:৩৬-৩৮
গেৎসেমানি*২৬:৩৬-৪৬*১৪:৩২-৪২*২২:৩৯-৪৬*
যিশুকে গ্রেপ্তার*২৬:৪৭-৫৬*১৪:৪৩-৫২*২২:৪৭-৫৩*১৮:১-১২
মহাসভার সামনে যিশু*২৬:৫৭-৬৮*১৪:৫৩-৬৫*২২:৫৪-৫৫, ৬৩-৭১*১৮:১৩-২৪
পিতরের অস্বীকার*২৬:৬৯-৭৫*১৪:৬৬-৭২*২২:৫৬-৬২*১৮:২৫-২৭
পিলাতের সামনে যিশু*২৭:১-২, ১১-২৬*১৫:১-১৫*২৩:১-২৫*১৮:২৮-৪০; ১৯:৪-১৬
যন্ত্রণাভোগ - ক্রুশের পথ*২৭:৩২*১৫:২১*২৩:২৬-৩২**
ক্রুশারোপণ*২৭:৩৩-৪৪*১৫:২২-৩২*২৩:৩৩-৪৩*১৯:১৭-২৭
যিশুর মৃত্যু*২৭:৪৫-৫৬*১৫:৩৩-৪১*২৩:৪৪-৪৯*১৯:২৮-৩৭
যিশুর সমাধি*২৭:৫৭-৬১*১৫:৪২-৪৭*২৩:৫০-৫৬*১৯:৩৮-৪২
শূন্য সমাধি*২৮:১-৮*১৬:১-৮*২৪:১-১২*২০:১-১০
পুনরুত্থিত খ্রিষ্টের দর্শনদান*২৮:৯-১৮*১৬:৯-১৪*২৪:১৩-৪৩*২০:১১-৩১; ২১:১-২৩
যিশুর শেষ বাণী*২৮:১৮-২০*১৬:১৪-১৮*২৪:৪৪-৪৯**
স্বর্গারোহণ**১৬:১৯-২০*২৪:৫০-৫৩*প্রেরিত ১:৬-১১
[[সুসমাচার: শিক্ষা]]
ধন্যবাণী*৫:১-১২**৬:২০-২৩*
লবণ ও আলো*৫:১৩-১৬*৯:৫০; ৪:২১*১৪:৩৪-৩৫; ৮:১৬*
যিশু ও বিধান*৫:১৭-২০**১৬:১৬-১৭*
ক্রোধ ও পুনর্মিলন*৫:২১-২৬**১২:৫৭-৫৯*
ব্যভিচার ও বিবাহবিচ্ছেদ*৫:২৭-৩২*৯:৪৩-৪৮; ১০:১১-১২*১৬:১৮*
শপথ*৫:৩৩-৩৭***
শত্রুকে ভালবাসা*৫:৩৮-৪৮**৬:২৭-৩৬*
দান, প্রার্থনা ও উপবাস*৬:১-৮, ১৬-১৮***
প্রভুর প্রার্থনা*৬:৯-১৫*১১:২৫*১১:১-৪*
স্বর্গে সঞ্চয়*৬:১৯-২৪**১২:৩৩-৩৪; ১১:৩৪-৩৬; ১৬:১৩*
দুশ্চিন্তা কোরো না*৬:২৫-৩৪**১২:২২-৩২*
অন্যের বিচার কোরো না*৭:১-৫*৪:২৪*৬:৩৭-৪২*
চাও, খোঁজো, দরজায় আঘাত করো*৭:৭-১২**১১:৯-১৩; ৬:৩১*
যিশুকে অনুসরণ করার মূল্য*৮:১৮-২২**৯:৫৭-৬২*
উপবাস বিষয়ে প্রশ্ন*৯:১৪-১৭*২:১৮-২২*৫:৩৩-৩৯*
বারোজনের প্রেরণ*১০:৫-১৫*৬:৭-১৩*৯:১-৬; ১০:১-১২*
নির্যাতনের পূর্বঘোষণা*১০:১৬-২৫*১৩:৯-১৩*২১:১২-১৯*১৫:১৮-২১
দীক্ষাগুরু যোহন সম্পর্কে যিশুর সাক্ষ্য*১১:৭-১৯**৭:২৪-৩৫*
পিতার কাছে যিশুর ধন্যবাদ*১১:২৫-৩০**১০:২১-২২*
সাব্বাৎ দিনের প্রভু*১২:১-৮*২:২৩-২৮*৬:১-৫*
যিশু ও বেলজেবুল*১২:২২-৩০*৩:২২-২৭*১১:১৪-২৩*
যোনার চিহ্ন*১২:৩৮-৪২*৮:১১-১২*১১:২৯-৩২*
যিশুর প্রকৃত পরিবার*১২:৪৬-৫০*৩:৩১-৩৫*৮:১৯-২১*
শুচি ও অশুচি*১৫:১-২০*৭:১-২৩**
যন্ত্রণাভোগের প্রথম পূর্বঘোষণা*১৬:২১-২৩*৮:৩১-৩৩*৯:২২*
শিষ্যত্বের শর্ত*১৬:২৪-২৮*৮:৩৪-৩৮; ৯:১*৯:২৩-২৭*১২:২৫-২৬
সবচেয়ে বড় কে*১৮:১-৫*৯:৩৩-৩৭*৯:৪৬-৪৮*
বিবাহ ও বিবাহবিচ্ছেদ*১৯:৩-১২*১০:২-১২**
ধনী যুবক*১৯:১৬-৩০*১০:১৭-৩১*১৮:১৮-৩০; ১৩:৩০*
সেবাতেই মহত্ত্ব*২০:২০-২৮*১০:৩৫-৪৫*২২:২৪-২৭*
সিজারকে কর দেওয়া*২২:১৫-২২*১২:১৩-১৭*২০:২০-২৬*
পুনরুত্থান বিষয়ে প্রশ্ন*২২:২৩-৩৩*১২:১৮-২৭*২০:২৭-৪০*
মহান আজ্ঞা*২২:৩৪-৪০*১২:২৮-৩৪*১০:২৫-২৮*১৩:৩৪-৩৫
শেষকালের চিহ্ন*২৪:৩-১৪*১৩:৩-১৩*২১:৭-১৯*
নিকোদেমের সঙ্গে কথোপকথন****৩:১-২১
সামারীয় নারী****৪:১-৪২
জীবনের রুটি****৬:২২-৫৯
[[সুসমাচার: উপমা]]
দুই ভিত্তি*৭:২৪-২৭**৬:৪৭-৪৯*
নতুন তালি ও নতুন আঙুররস*৯:১৬-১৭*২:২১-২২*৫:৩৬-৩৯*
বীজবপনকারী*১৩:১-৯*৪:১-৯*৮:৪-৮*
বীজবপনকারীর উপমার ব্যাখ্যা*১৩:১৮-২৩*৪:১৩-২০*৮:১১-১৫*
বাতিদানের উপর প্রদীপ*৫:১৫*৪:২১-২৫*৮:১৬-১৮*
গমের মধ্যে শ্যামাঘাস*১৩:২৪-৩০, ৩৬-৪৩***
আপনা থেকে বেড়ে ওঠা বীজ**৪:২৬-২৯**
সর্ষে দানা*১৩:৩১-৩২*৪:৩০-৩২*১৩:১৮-১৯*
খামির*১৩:৩৩**১৩:২০-২১*
গুপ্তধন ও মুক্তা*১৩:৪৪-৪৬***
জাল*১৩:৪৭-৫০***
হারানো মেষ*১৮:১২-১৪**১৫:৩-৭*
নির্দয় দাস*১৮:২৩-৩৫***
আঙুরখেতের মজুর*২০:১-১৬***
দুই ছেলে*২১:২৮-৩২***
দুষ্ট চাষিরা*২১:৩৩-৪৬*১২:১-১২*২০:৯-১৯*
বিবাহভোজ*২২:১-১৪**১৪:১৫-২৪*
ডুমুর গাছ*২৪:৩২-৩৫*১৩:২৮-৩১*২১:২৯-৩৩*
বিশ্বস্ত দাস*২৪:৪৫-৫১**১২:৪১-৪৮*
দশ কুমারী*২৫:১-১৩***
তালন্ত*২৫:১৪-৩০**১৯:১১-২৭*
দয়ালু সামারীয়***১০:২৯-৩৭*
মাঝরাতের বন্ধু***১১:৫-৮*
নির্বোধ ধনী***১২:১৩-২১*
ফলহীন ডুমুর গাছ***১৩:৬-৯*
হারানো মুদ্রা***১৫:৮-১০*
অমিতব্যয়ী ছেলে***১৫:১১-৩২*
অসৎ দেওয়ান***১৬:১-৮*
ধনী লোক ও লাজার***১৬:১৯-৩১*
ফরিসি ও কর-আদায়কারী***১৮:৯-১৪*
উত্তম মেষপালক****১০:১-১৮
আঙুরলতা ও শাখা****১৫:১-৮
[[সুসমাচার: আশ্চর্য কাজ]]
কানায় বিবাহভোজ****২:১-১১
শতপতির দাসের আরোগ্য*৮:৫-১৩**৭:১-১০*৪:৪৬-৫৪
সমাজগৃহে অপদূতগ্রস্ত লোক**১:২১-২৮*৪:৩১-৩৭*
পিতরের শাশুড়ির আরোগ্য*৮:১৪-১৫*১:২৯-৩১*৪:৩৮-৩৯*
সন্ধ্যায় বহু রোগীর আরোগ্য*৮:১৬-১৭*১:৩২-৩৪*৪:৪০-৪১*
আশ্চর্য মাছ ধরা***৫:১-১১*২১:১-১৪
এক কুষ্ঠরোগীর শুচীকরণ*৮:১-৪*১:৪০-৪৫*৫:১২-১৬*
এক পক্ষাঘাতগ্রস্ত লোকের আরোগ্য*৯:১-৮*২:১-১২*৫:১৭-২৬*
শুকনো হাতের লোক*১২:৯-১৪*৩:১-৬*৬:৬-১১*
নাইনে বিধবার ছেলের পুনর্জীবন***৭:১১-১৭*
ঝড় থামানো*৮:২৩-২৭*৪:৩৫-৪১*৮:২২-২৫*
গেরাসার অপদূতগ্রস্ত লোক*৮:২৮-৩৪*৫:১-২০*৮:২৬-৩৯*
যাইরসের মেয়ে ও রক্তস্রাবগ্রস্ত নারী*৯:১৮-২৬*৫:২১-৪৩*৮:৪০-৫৬*
দুই অন্ধের আরোগ্য*৯:২৭-৩১***
এক বোবা অপদূতগ্রস্ত লোকের আরোগ্য*৯:৩২-৩৪**১১:১৪*
বেথেসদা পুকুরে আরোগ্য****৫:১-১৮
পাঁচ হাজার লোককে খাওয়ানো*১৪:১৩-২১*৬:৩০-৪৪*৯:১০-১৭*৬:১-১৫
জলের উপর দিয়ে যিশুর হাঁটা*১৪:২২-৩৩*৬:৪৫-৫২**৬:১৬-২১
কানানীয় নারীর মেয়ে*১৫:২১-২৮*৭:২৪-৩০**
এক বধিরের আরোগ্য**৭:৩১-৩৭**
চার হাজার লোককে খাওয়ানো*১৫:৩২-৩৯*৮:১-১০**
বেথসাইদার অন্ধ**৮:২২-২৬**
অপদূতগ্রস্ত বালকের আরোগ্য*১৭:১৪-২০*৯:১৪-২৯*৯:৩৭-৪৩*
মাছের মুখে মুদ্রা*১৭:২৪-২৭***
জন্মান্ধ****৯:১-৪১
সাব্বাৎ দিনে কুঁজো নারীর আরোগ্য***১৩:১০-১৭*
শোথরোগীর আরোগ্য***১৪:১-৬*
লাজারের পুনর্জীবন****১১:১-৪৪
দশ কুষ্ঠরোগীর আরোগ্য***১৭:১১-১৯*
যেরিখোর অন্ধেরা*২০:২৯-৩৪*১০:৪৬-৫২*১৮:৩৫-৪৩*
শুকিয়ে যাওয়া ডুমুর গাছ*২১:১৮-২২*১১:১২-১৪, ২০-২৫**
দাসের কানের আরোগ্য***২২:৪৯-৫১*১৮:১০-১১
[[]]
[[প্রেরিতদের কার্যবিবরণী]]
আদি খ্রিষ্টীয় সমাজের জীবন/২:৪২-৪৭/৪:৩২-৩৫/৫:১১-১৬
পল খ্রিষ্টমণ্ডলীকে নির্যাতন করেন/৯:১-২/২২:১-৫/২৬:২-১১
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
        <translation>টীকাভাষ্য</translation>
    </message>
    <message id="mainWin.kCntrClick">
        <source>(right-click, or equivalent, ‘Apparatus’ text for options)</source>
        <translation>(বিকল্পগুলির জন্য ‘টীকাভাষ্য’ লেখাটিতে ডান-ক্লিক বা তার সমতুল্য কিছু করুন)</translation>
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
        <source>Introduction to the books</source>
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
    <message id="mainWin.kShow">
        <source>Show:</source>
        <translation>দেখান:</translation>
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
        <source> in Bible Hub</source>
        <translation> — Bible Hub-এ দেখুন</translation>
    </message>
    <message id="mainWin.kPerseus">
        <source> in Greek Dict.</source>
        <translation> — গ্রিক অভিধানে দেখুন</translation>
    </message>
    <message id="mainWin.kPerseusLatin">
        <source> in Latin Dict.</source>
        <translation> — লাতিন অভিধানে দেখুন</translation>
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
        <source>This function is not available on Windows systems.</source>
        <translation>এই সুবিধাটি উইন্ডোজ সিস্টেমে পাওয়া যায় না।</translation>
    </message>
    <message id="mainWin.kWelcomeWin">
        <source>Welcome!&#13;If you do not feel comfortable with the English language, select ‘Bangla Interface’ in the View menu.</source>
        <translation>স্বাগতম!&#13;ভার্সিলো হোক আপনার বাইবেল পাঠ ও অধ্যয়নের সঙ্গী।</translation>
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
    <message id="mainWin.kNoUserEntries">
        <source>The user database could not be opened, so your own introductions, biblical notes and theological terms cannot be shown.</source>
        <translation>ব্যবহারকারীর ডেটাবেস খোলা যায়নি, তাই আপনার নিজের ভূমিকা, বাইবেল-টীকা ও ঐশতাত্ত্বিক পরিভাষা দেখানো যাচ্ছে না।</translation>
    </message>
    <message id="mainWin.kSynMsg">
        <source>In biblical studies, ‘Parallels’ refer to passages in a certain book that show considerable similarity to passages in the same book or in other books of the Bible; as such their number is rather considerable.&#13;• The first and second choices in the pane (OT: …) show only parallels that consist of more than a couple of verses. They are useful to study how a certain narration differs from a parallel narration; in fact, differences in parallel narrations usually point to different theological emphasis. For instance, the account of the death of Saul in the book of Samuel and in the book of Chronicles may seem more or less identical, yet you will notice that Chronicles offers a theological explanation for Saul’s death of which the book of Samuel says nothing.&#13;• Viewing ‘Old Testament in the New’, apart from statistical interests, you will be able to notice also how a Hebrew verse of the Old Testament was transmitted in the Greek version of the New Testament (that relied on the Greek Septuagint). For instance, Isaiah 7:14 speaks of a young woman, while the Gospel speaks of a virgin.&#13;• When one of the ‘Gospels’ menu-items is selected and the ‘All’ button too is selected, you will be able to view not only parallel passages, but also a greater selection of facts, parables etc. that do not have parallels in other Gospels.</source>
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
• When the ‘References &amp; Text’ option is chosen, the output is always in Bangla.</source>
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
    <message id="Titbits.kNoVoiceFound">
        <source>Error: voicesM.</source>
        <translation>ত্রুটি: পাঠের জন্য কোনো কণ্ঠস্বর নেই (voicesM.)।</translation>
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
    <message id="Titbits.kInstallSpeechEngine">
        <source>No speech engine was found on this system, so nothing can be read aloud.

To read aloud, install the packages speech-dispatcher and speech-dispatcher-espeak-ng (for example: sudo apt install speech-dispatcher speech-dispatcher-espeak-ng), then start the program again.</source>
        <translation>এই সিস্টেমে কোনো স্পিচ ইঞ্জিন পাওয়া যায়নি, তাই কিছুই পড়ে শোনানো যাবে না।

পড়ে শোনানোর জন্য speech-dispatcher ও speech-dispatcher-espeak-ng প্যাকেজ দুটি ইনস্টল করুন (যেমন: sudo apt install speech-dispatcher speech-dispatcher-espeak-ng), তারপর প্রোগ্রামটি আবার চালু করুন।</translation>
    </message>
    <message id="Titbits.kDaemonHostPort">
        <source>%1, port %2</source>
        <translation>%1, পোর্ট %2</translation>
    </message>
    <message id="Titbits.kDaemonSocket">
        <source>the socket %1</source>
        <translation>সকেট %1</translation>
    </message>
    <message id="Titbits.kNoDaemonAt">
        <source>

Reading aloud is not available: no speech daemon (speech-dispatcher) answers at the address set in SPEECHD_ADDRESS, %1.</source>
        <translation>

পড়ে শোনানোর ব্যবস্থা নেই: SPEECHD_ADDRESS-এ দেওয়া ঠিকানায়, %1, কোনো স্পিচ ডেমন (speech-dispatcher) সাড়া দিচ্ছে না।</translation>
    </message>
    <message id="Titbits.kNoDaemonAtBox">
        <source>No speech daemon (speech-dispatcher) answers at the address set in SPEECHD_ADDRESS, %1, so nothing can be read aloud.

Start the speech daemon there, or set SPEECHD_ADDRESS to the address where it listens.</source>
        <translation>SPEECHD_ADDRESS-এ দেওয়া ঠিকানায়, %1, কোনো স্পিচ ডেমন (speech-dispatcher) সাড়া দিচ্ছে না, তাই কিছুই পড়ে শোনানো যাবে না।

সেখানে স্পিচ ডেমন চালু করুন, অথবা SPEECHD_ADDRESS-এ সেই ঠিকানা দিন যেখানে ডেমনটি শুনছে।</translation>
    </message>
    <message id="Titbits.kNoDaemonAtSocket">
        <source>

Reading aloud is not available: no speech daemon (speech-dispatcher) answers at the daemon's socket, %1; what listens there does not answer as the daemon does.</source>
        <translation>

পড়ে শোনানোর ব্যবস্থা নেই: ডেমনের নিজের সকেটে, %1, কোনো স্পিচ ডেমন (speech-dispatcher) সাড়া দিচ্ছে না; সেখানে যা শুনছে তা ডেমনের মতো উত্তর দেয় না।</translation>
    </message>
    <message id="Titbits.kNoDaemonAtSocketBox">
        <source>No speech daemon (speech-dispatcher) answers at the daemon's socket, %1, so nothing can be read aloud: what listens there does not answer as the daemon does.

End the program that listens there (or a speech daemon that no longer answers), then choose ‘Start Reading’ again.</source>
        <translation>ডেমনের নিজের সকেটে, %1, কোনো স্পিচ ডেমন (speech-dispatcher) সাড়া দিচ্ছে না, তাই কিছুই পড়ে শোনানো যাবে না: সেখানে যা শুনছে তা ডেমনের মতো উত্তর দেয় না।

সেখানে যে প্রোগ্রাম শুনছে সেটি বন্ধ করুন (অথবা যে স্পিচ ডেমন আর সাড়া দেয় না সেটি), তারপর আবার ‘পাঠ শুরু করুন’ বেছে নিন।</translation>
    </message>
    <message id="Titbits.kNotAnAddress">
        <source>

Reading aloud is not available: SPEECHD_ADDRESS is set to “%1”, which is not an address where a speech daemon can answer.</source>
        <translation>

পড়ে শোনানোর ব্যবস্থা নেই: SPEECHD_ADDRESS-এর মান “%1”, যা এমন কোনো ঠিকানা নয় যেখানে স্পিচ ডেমন সাড়া দিতে পারে।</translation>
    </message>
    <message id="Titbits.kNotAnAddressBox">
        <source>SPEECHD_ADDRESS is set to “%1”, which is not an address where a speech daemon can answer, so nothing can be read aloud.

Set it to the speech daemon's address, in the form unix_socket:PATH or inet_socket:HOST:PORT (for example inet_socket:127.0.0.1:6560), or remove it.</source>
        <translation>SPEECHD_ADDRESS-এর মান “%1”, যা এমন কোনো ঠিকানা নয় যেখানে স্পিচ ডেমন সাড়া দিতে পারে, তাই কিছুই পড়ে শোনানো যাবে না।

এর মান হিসেবে স্পিচ ডেমনের ঠিকানা দিন, unix_socket:PATH বা inet_socket:HOST:PORT আকারে (যেমন inet_socket:127.0.0.1:6560), অথবা এটি মুছে দিন।</translation>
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
    <message id="Titbits.kListCut">
        <source>The list was cut at 5,000 verses.</source>
        <translation>তালিকাটি ৫,০০০ পদে কেটে দেওয়া হয়েছে।</translation>
    </message>
    <message id="Titbits.kWrongRefTwo">
        <source>The selected reference is not correct.</source>
        <translation>নির্বাচিত সূত্রটি সঠিক নয়।</translation>
    </message>
    <message id="Titbits.kWrongRefTwoExpl">
        <source>Correct references are as follows: Jn 13:2-5, or Jn 14:2, 3, 6, or Jn 15:1-4, 7, 9.</source>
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
        <source>There are no references to be built.</source>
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
        <source>The text-box below may contain references. References are easily detectable since they are blue-colored. To bring them up, click any of them; or, after right-clicking the text-box containing them, in the menu that will pop-up, select the group of references you wish to view.</source>
        <translation>নিচের লেখার ঘরে সূত্র থাকতে পারে। সূত্রগুলি সহজেই চেনা যায়, কারণ সেগুলি নীল রঙের। সেগুলি দেখতে যেকোনো একটিতে ক্লিক করুন; অথবা সূত্রযুক্ত লেখার ঘরে ডান-ক্লিক করার পর যে মেনুটি আসবে, তাতে আপনি যে সূত্রগুচ্ছ দেখতে চান তা বেছে নিন।</translation>
    </message>
    <message id="Titbits.kFirstRefSecond">
        <source>Besides references, right-clicking anywhere in the field below you can also examine the whole verse in Bible Hub, while right-clicking one selected Greek or Latin word you can view its analysis in a Greek or Latin dictionary.</source>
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
Righteousness/43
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
&lt;p&gt;The app makes use of the text, introductions, notes etc. of a sample made for testing: the Bangla text bundled with this copy of the program is not the translation of the Bible.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;The Hebrew Old Testament is the &lt;a href="https://hb.openscriptures.org"&gt;Open Scriptures Hebrew Bible&lt;/a&gt; (Westminster Leningrad Codex, public domain); the Greek New Testament is &lt;a href="https://sblgnt.com"&gt;The Greek New Testament: SBL Edition&lt;/a&gt; (© 2010 Society of Biblical Literature and Logos Bible Software, CC BY 4.0). The other ancient versions are short samples: see the Sources item of the Utility menu.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;Fonts: the &lt;a href="https://notofonts.github.io"&gt;Noto&lt;/a&gt; faces (SIL Open Font License). The maps, pictures and icons are the program's own drawings.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</source>
        <translation>&lt;!DOCTYPE html&gt;
&lt;html&gt;&lt;head&gt;&lt;meta http-equiv="Content-Type" content="text/html; charset=UTF-8"&gt;
&lt;style&gt;
html, body { background: WhiteSmoke; font-size: 12.6px; line-height: 13.8px; color: black; margin: 5px; }
@media (prefers-color-scheme: dark) { html, body { background: DimGray; color: #ffffff; } a { color: cyan; } }
&lt;/style&gt;&lt;/head&gt;
&lt;body&gt;
&lt;p&gt;এই প্রোগ্রাম পরীক্ষার জন্য তৈরি একটি নমুনার পাঠ, ভূমিকা, টীকা ইত্যাদি ব্যবহার করে: প্রোগ্রামের এই কপির সঙ্গে দেওয়া বাংলা পাঠ বাইবেলের অনুবাদ নয়।&lt;/p&gt;&lt;br&gt;
&lt;p&gt;হিব্রু পুরাতন নিয়ম হলো &lt;a href="https://hb.openscriptures.org"&gt;Open Scriptures Hebrew Bible&lt;/a&gt; (ওয়েস্টমিনস্টার লেনিনগ্রাদ কোডেক্স, পাবলিক ডোমেইন); গ্রিক নূতন নিয়ম হলো &lt;a href="https://sblgnt.com"&gt;The Greek New Testament: SBL Edition&lt;/a&gt; (© ২০১০ Society of Biblical Literature ও Logos Bible Software, CC BY 4.0)। অন্যান্য প্রাচীন পাঠ ছোট নমুনা মাত্র: ইউটিলিটি মেনুর উৎস অংশটি দেখুন।&lt;/p&gt;&lt;br&gt;
&lt;p&gt;ফন্ট: &lt;a href="https://notofonts.github.io"&gt;Noto&lt;/a&gt; ফন্টগুলো (SIL Open Font License)। মানচিত্র, ছবি ও আইকন প্রোগ্রামের নিজস্ব আঁকা।&lt;/p&gt;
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
    <message id="mainWin.kPrefsKeptAs">
        <source>The damaged file was kept as “%1”.</source>
        <translation>ক্ষতিগ্রস্ত ফাইলটি “%1” নামে রাখা হয়েছে।</translation>
    </message>
    <message id="mainWin.kPrefsReset">
        <source>The settings could not be read: every setting is back to its first-run value.</source>
        <translation>সেটিংস পড়া যায়নি: প্রতিটি সেটিং প্রথমবারের মানে ফিরে গেছে।</translation>
    </message>
    <message id="FileIO.kMissing">
        <source>The file “%1” is missing.</source>
        <translation>“%1” ফাইলটি নেই।</translation>
    </message>
    <message id="FileIO.kCannotOpen">
        <source>The file “%1” cannot be opened: %2.</source>
        <translation>“%1” ফাইলটি খোলা যাচ্ছে না: %2।</translation>
    </message>
    <message id="FileIO.kNotRegularRead">
        <source>The path “%1” leads to %2, not to a regular file, so it is not read.</source>
        <translation>“%1” পথে রয়েছে %2, সাধারণ ফাইল নয়, তাই এটি পড়া হয়নি।</translation>
    </message>
    <message id="FileIO.kTooLarge">
        <source>The file “%1” has %2 bytes, more than the %3 it may have, so it is not read.</source>
        <translation>“%1” ফাইলটিতে %2 বাইট আছে, যা এর সর্বোচ্চ সীমা %3 বাইটের বেশি, তাই এটি পড়া হয়নি।</translation>
    </message>
    <message id="FileIO.kCannotRead">
        <source>The file “%1” cannot be read: %2.</source>
        <translation>“%1” ফাইলটি পড়া যাচ্ছে না: %2।</translation>
    </message>
    <message id="FileIO.kNoFolder">
        <source>The file “%1” cannot be written: its folder could not be created.</source>
        <translation>“%1” ফাইলটিতে লেখা যাচ্ছে না: এর ফোল্ডারটি তৈরি করা যায়নি।</translation>
    </message>
    <message id="FileIO.kNotRegularWrite">
        <source>The path “%1” leads to %2, not to a regular file, so it is not replaced.</source>
        <translation>“%1” পথে রয়েছে %2, সাধারণ ফাইল নয়, তাই এটি প্রতিস্থাপন করা হয়নি।</translation>
    </message>
    <message id="FileIO.kCannotWrite">
        <source>The file “%1” cannot be written: %2.</source>
        <translation>“%1” ফাইলটিতে লেখা যাচ্ছে না: %2।</translation>
    </message>
    <message id="FileIO.kFolder">
        <source>a folder</source>
        <translation>একটি ফোল্ডার</translation>
    </message>
    <message id="FileIO.kNamedPipe">
        <source>a named pipe</source>
        <translation>একটি নামযুক্ত পাইপ</translation>
    </message>
    <message id="FileIO.kDevice">
        <source>a device</source>
        <translation>একটি ডিভাইস</translation>
    </message>
    <message id="FileIO.kSocket">
        <source>a socket</source>
        <translation>একটি সকেট</translation>
    </message>
    <message id="FileIO.kSomethingElse">
        <source>something else</source>
        <translation>অন্য কিছু</translation>
    </message>
    <message id="PrefsRecord.kEndsEarly">
        <source>The record ends early, at byte %1 of the %2 it needs.</source>
        <translation>রেকর্ডটি আগেই শেষ হয়ে গেছে: %1 নম্বর বাইটে, যেখানে এর দরকার %2 বাইট।</translation>
    </message>
    <message id="PrefsRecord.kNegativeTextCount">
        <source>The text length at byte %1 is negative.</source>
        <translation>%1 নম্বর বাইটে লেখার দৈর্ঘ্য ঋণাত্মক।</translation>
    </message>
    <message id="PrefsRecord.kVoicesDoNotFit">
        <source>The voice count at byte %1 does not fit the record.</source>
        <translation>%1 নম্বর বাইটে কণ্ঠের সংখ্যা রেকর্ডে ধরে না।</translation>
    </message>
    <message id="PrefsRecord.kNoColour">
        <source>The colour text at byte %1 names no colour.</source>
        <translation>%1 নম্বর বাইটে রঙের লেখাটি কোনো রঙের নাম নয়।</translation>
    </message>
    <message id="PrefsRecord.kBytesLeftOver">
        <source>The record ends at byte %1, but the file goes on to byte %2.</source>
        <translation>রেকর্ডটি %1 নম্বর বাইটে শেষ হয়েছে, কিন্তু ফাইলটি %2 নম্বর বাইট পর্যন্ত চলেছে।</translation>
    </message>
    <message id="PrefsRecord.kNotKept">
        <source>The damaged file could not be kept as “%1”: %2.</source>
        <translation>ক্ষতিগ্রস্ত ফাইলটি “%1” নামে রাখা যায়নি: %2।</translation>
    </message>
    <message id="DownloadWindow.kNotFound">
        <source>Upgrade file not found on the server.</source>
        <translation>সার্ভারে আপগ্রেড ফাইলটি পাওয়া যায়নি।</translation>
    </message>
    <message id="DownloadWindow.kHttpError">
        <source>An HTTP error occurred while retrieving the upgrade file.</source>
        <translation>আপগ্রেড ফাইলটি আনার সময় একটি HTTP ত্রুটি ঘটেছে।</translation>
    </message>
    <message id="DownloadWindow.kNoFile">
        <source>Downloaded file doesn't exist. Try a different download location.</source>
        <translation>নামানো ফাইলটির কোনো অস্তিত্ব নেই। নামানোর জন্য অন্য কোনো স্থান বেছে নিন।</translation>
    </message>
    <message id="DownloadWindow.kNoFreeName">
        <source>every name it could take there is taken</source>
        <translation>সেখানে এর জন্য সম্ভাব্য সব নাম আগেই নেওয়া হয়ে গেছে</translation>
    </message>
    <message id="DownloadWindow.kNotPlainName">
        <source>“%1” is no plain file name</source>
        <translation>“%1” কোনো সাধারণ ফাইলের নাম নয়</translation>
    </message>
    <message id="WebConnection.kNoMarker">
        <source>Sorry, something went wrong.
Please tell developer (%1) that WebConnection got error 101.</source>
        <translation>দুঃখিত, কিছু একটা ভুল হয়েছে।
দয়া করে নির্মাতাকে (%1) জানান যে WebConnection-এ ত্রুটি ১০১ ঘটেছে।</translation>
    </message>
    <message id="mainWin.kSynWrongContent">
        <source>Wrong content of Synopsis sources.</source>
        <translation>সমান্তরাল অংশের উৎসগুলির বিষয়বস্তু ভুল।</translation>
    </message>
    <message id="ScriptureStore.kEndsAt">
        <source>The file “%1” ends at byte %2, where %3 (4 bytes) was expected.</source>
        <translation>“%1” ফাইলটি %2 নম্বর বাইটে শেষ হয়ে গেছে, যেখানে %3 (৪ বাইট) থাকার কথা ছিল।</translation>
    </message>
    <message id="ScriptureStore.kFieldPastEnd">
        <source>Record %2 of the file “%1” gives %4 of %5 bytes at byte %3, but only %6 bytes remain.</source>
        <translation>“%1” ফাইলের %2 নম্বর রেকর্ড %3 নম্বর বাইটে %4 দেয় %5 বাইট, কিন্তু বাকি আছে মাত্র %6 বাইট।</translation>
    </message>
    <message id="ScriptureStore.kRecordCount">
        <source>the record count</source>
        <translation>রেকর্ডের সংখ্যা</translation>
    </message>
    <message id="ScriptureStore.kKeyLength">
        <source>a key length</source>
        <translation>কী-এর দৈর্ঘ্য</translation>
    </message>
    <message id="ScriptureStore.kTextLength">
        <source>a text length</source>
        <translation>লেখার দৈর্ঘ্য</translation>
    </message>
    <message id="ScriptureStore.kCountPastEnd">
        <source>The file “%1” announces %2 records, which its remaining %3 bytes cannot hold.</source>
        <translation>“%1” ফাইলটি %2টি রেকর্ডের কথা জানায়, যা এর অবশিষ্ট %3 বাইটে ধরে না।</translation>
    </message>
    <message id="ScriptureStore.kNotUtf8">
        <source>The file “%1” is no whole UTF-8 text: it is cut short or damaged.</source>
        <translation>“%1” ফাইলটি সম্পূর্ণ UTF-8 লেখা নয়: এটি কাটা পড়েছে বা ক্ষতিগ্রস্ত।</translation>
    </message>
    <message id="ScriptureStore.kNoRecords">
        <source>The file “%1” holds no records: it is cut short or damaged.</source>
        <translation>“%1” ফাইলটিতে কোনো রেকর্ড নেই: এটি কাটা পড়েছে বা ক্ষতিগ্রস্ত।</translation>
    </message>
    <message id="ScriptureStore.kKeyNotEnded">
        <source>The last record of the file “%1” has no end to its key: the file is cut short.</source>
        <translation>“%1” ফাইলের শেষ রেকর্ডের কী-এর কোনো সমাপ্তি নেই: ফাইলটি কাটা পড়েছে।</translation>
    </message>
    <message id="ScriptureStore.kNoLineEnd">
        <source>The last record of the file “%1” has no line end: the file is cut short.</source>
        <translation>“%1” ফাইলের শেষ রেকর্ডে কোনো লাইনের সমাপ্তি নেই: ফাইলটি কাটা পড়েছে।</translation>
    </message>
    <message id="ScriptureStore.kRecordsCounted">
        <source>The file “%1” holds %2 records instead of %3.</source>
        <translation>“%1” ফাইলটিতে %3টির বদলে %2টি রেকর্ড আছে।</translation>
    </message>
    <message id="ScriptureStore.kTooFewVerses">
        <source>The file “%1” holds %2 verses, but the last book begins at verse %3.</source>
        <translation>“%1” ফাইলটিতে %2টি পদ আছে, কিন্তু শেষ পুস্তকটি শুরু হয় %3 নম্বর পদে।</translation>
    </message>
    <message id="mainWin.kLoadFailed">
        <source>The Bible text could not be loaded.</source>
        <translation>বাইবেলের পাঠ লোড করা যায়নি।</translation>
    </message>
    <message id="mainWin.kLoadFailedIntros">
        <source>The introductions to the books could not be loaded.</source>
        <translation>পুস্তকের ভূমিকা লোড করা যায়নি।</translation>
    </message>
    <message id="mainWin.kLoadFailedNotes">
        <source>The biblical notes could not be loaded.</source>
        <translation>বাইবেল-টীকা লোড করা যায়নি।</translation>
    </message>
    <message id="mainWin.kLoadFailedRefs">
        <source>The cross-references could not be loaded.</source>
        <translation>সংশ্লিষ্ট সূত্রগুলি লোড করা যায়নি।</translation>
    </message>
    <message id="mainWin.kLoadFailedTheo">
        <source>The theological terms could not be loaded.</source>
        <translation>ঐশতাত্ত্বিক পরিভাষা লোড করা যায়নি।</translation>
    </message>
    <message id="refsHelpWin.introd">
        <source>Info</source>
        <translation>তথ্য</translation>
    </message>
    <message id="refsHelpWin.kRefsAbout">
        <source>References</source>
        <translation>সূত্র</translation>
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
• বাইবেলের সূত্র সম্পর্কে জানতে উপরের ‘সূত্র’ বোতামে ক্লিক করুন।

• নিজের রচিত ভূমিকা / বাইবেল-টীকা / ঐশতাত্ত্বিক পরিভাষা অন্য কাউকে পাঠাতে ফাইল &gt; রপ্তানি মেনু নির্বাচন করুন।
• অন্য কারও পাঠানো বাইবেল-ভূমিকা / টীকা / ঐশতাত্ত্বিক পরিভাষা এই প্রোগ্রামে আনতে ফাইল &gt; আমদানি মেনু নির্বাচন করুন।</translation>
    </message>
    <message id="refsHelpWin.kRefsHelp">
        <source>When writing your own entries, you may need adding references to particular books of the Bible. Following these instructions your references will be interactive:
• To be valid, references must be contained between brackets and consist of book-abbreviation, chapter and verse(s).
• To enter the right book-abbreviation, select Utility &gt; Books of the Bible, and click on the intended abbreviation (either in English or Bangla or both).
• After the abbreviated book-name, enter the chapter followed by a “:”, and the verse: (Gn 5:12). For books with no chapter, enter a zero: (Jude 0:5).
• A reference may contain more than one verse: separate verses by a ”,” (Gn 5:12, 17, 23): the app will show only verses 12, 17 and 23 of chapter 5.
• Or you can separate verses by a normal hyphen (Gn 5:12-23): the app will show chapter 5 from verse 12 to 23.
• Different references must be separated by a ‘;’: (Lv 5:6; 1 K 5:7; Mt 12:14).
• When references refer to the same book, you may enter the book-name once only (Gn 5:12, 17, 23; 7:3-7)
• References to the same book stretching from one chapter to another chapter are supported (Gn 5:23–7:11), that is, from verse 23 of chapter 5 to verse 11 of chapter 7. To insert the right hyphen between the verse and the chapter, select “Chapter-separator” in the “Insert…” menu.
• If you wish, you may also enter an ellipsis (i.e. three dots): Mt 10:15… (i.e., verse 15 and the following verses up to the end of chapter 10). Ellipsis can be inserted through the ‘Insert…’ menu.

Valid references will appear underlined and blue-colored: to bring them up, either double-click any of them, or after right-clicking select a reference from the list that will pop-up.</source>
        <translation>নিজের ভুক্তিগুলো লেখার সময় বাইবেলের নির্দিষ্ট কোনো পুস্তকের সূত্র যোগ করার প্রয়োজন হতে পারে। নিচের নির্দেশনাগুলো মেনে চললে আপনার সূত্রগুলো সক্রিয় (ইন্টারঅ্যাকটিভ) হবে:
• বৈধ হতে হলে সূত্রকে বন্ধনীর মধ্যে লিখতে হবে এবং তাতে পুস্তকের সংক্ষিপ্ত নাম, অধ্যায় ও পদ (এক বা একাধিক) থাকতে হবে।
• পুস্তকের সঠিক সংক্ষিপ্ত নাম লিখতে সরঞ্জাম &gt; বাইবেলের পুস্তকসমূহ নির্বাচন করুন এবং কাঙ্ক্ষিত সংক্ষিপ্ত নামে ক্লিক করুন (ইংরেজি বা বাংলায়, অথবা উভয় ভাষায়)।
• পুস্তকের সংক্ষিপ্ত নামের পরে অধ্যায়, তারপর একটি “:” এবং পদ লিখুন: (আদি ৫:১২)। যে পুস্তকে অধ্যায় নেই, সেখানে অধ্যায় হিসেবে শূন্য লিখুন: (যুদা ০:৫)।
• একটি সূত্রে একাধিক পদ থাকতে পারে: পদগুলোকে “,” দিয়ে আলাদা করুন (আদি ৫:১২, ১৭, ২৩): প্রোগ্রামটি কেবল ৫ অধ্যায়ের ১২, ১৭ ও ২৩ পদ দেখাবে।
• অথবা পদগুলোকে সাধারণ হাইফেন দিয়ে যুক্ত করতে পারেন (আদি ৫:১২-২৩): প্রোগ্রামটি ৫ অধ্যায়ের ১২ থেকে ২৩ পদ পর্যন্ত দেখাবে।
• ভিন্ন ভিন্ন সূত্র ‘;’ দিয়ে আলাদা করতে হবে: (লেবীয় ৫:৬; ১ রাজা ৫:৭; মথি ১২:১৪)।
• সূত্রগুলো একই পুস্তকের হলে পুস্তকের নাম একবার লিখলেই চলবে (আদি ৫:১২, ১৭, ২৩; ৭:৩-৭)।
• একই পুস্তকের এক অধ্যায় থেকে অন্য অধ্যায় পর্যন্ত বিস্তৃত সূত্রও লেখা যায় (আদি ৫:২৩–৭:১১), অর্থাৎ ৫ অধ্যায়ের ২৩ পদ থেকে ৭ অধ্যায়ের ১১ পদ পর্যন্ত। পদ ও অধ্যায়ের মাঝে সঠিক সংযোগচিহ্নটি বসাতে “সন্নিবেশ…” মেনুতে “অধ্যায়-বিভাজক” নির্বাচন করুন।
• চাইলে ত্রিবিন্দু-চিহ্নও (অর্থাৎ তিনটি বিন্দু) লিখতে পারেন: মথি ১০:১৫… (অর্থাৎ ১৫ পদ এবং তার পর থেকে ১০ অধ্যায়ের শেষ পর্যন্ত সব পদ)। ‘সন্নিবেশ…’ মেনুর মাধ্যমে ত্রিবিন্দু-চিহ্ন সন্নিবেশ করা যায়।

বৈধ সূত্রগুলো নীল রঙে দেখা যাবে: সংশ্লিষ্ট পাঠ খুলতে সেগুলোর যেকোনো একটিতে ডাবল-ক্লিক করুন, অথবা ডান-ক্লিক করার পর যে তালিকা ভেসে উঠবে, সেখান থেকে একটি সূত্র নির্বাচন করুন।</translation>
    </message>
    <message id="mainWin.kImportFailed">
        <source>This file cannot be imported. Nothing of it has been stored.</source>
        <translation>এই ফাইলটি আমদানি করা যাচ্ছে না। এর কিছুই সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message id="mainWin.kExportLeftOut">
        <source>These entries hold more than 1 MB of text, the most an entry may hold, and are left out of the export. Shorten them in the editor to export them:</source>
        <translation>এই ভুক্তিগুলোতে ১ মেগাবাইটের বেশি লেখা আছে, যা একটি ভুক্তির সর্বোচ্চ সীমা, তাই এগুলো রপ্তানি থেকে বাদ দেওয়া হয়েছে। রপ্তানি করতে সম্পাদকে এগুলো ছোট করুন:</translation>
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
    <message id="UserDatabase.kDamaged">
        <source>The file is damaged: what SQLite's check found wrong in it is listed in the details. The file has been left as it was.</source>
        <translation>ফাইলটি ক্ষতিগ্রস্ত: SQLite-এর পরীক্ষায় এতে যা ভুল পাওয়া গেছে, তা বিস্তারিত অংশে দেওয়া আছে। ফাইলটি যেমন ছিল তেমনই রাখা হয়েছে।</translation>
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
        <translation>এর শেষ রেকর্ডের সূচক %1, যা -১-এর চেয়ে কম।</translation>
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
    <message id="ExchangeFile.kTextOverBound">
        <source>the text of “%1” holds %2 bytes, more than the %3 bytes (1 MB) an entry may hold.</source>
        <translation>“%1”-এর লেখায় %2 বাইট আছে, যা একটি ভুক্তির সর্বোচ্চ সীমা %3 বাইটের (১ মেগাবাইট) বেশি।</translation>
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
    <message id="AncientVersions.kNoHebrewVerse">
        <source>No Hebrew verse corresponds to this verse.</source>
        <translation>এই পদের সঙ্গে মেলে এমন কোনো হিব্রু পদ নেই।</translation>
    </message>
    <message id="mainWin.kNoCharMap">
        <source>No character map is installed. Install gucharmap or kcharselect to pick Bangla characters.</source>
        <translation>কোনো অক্ষর-মানচিত্র ইনস্টল করা নেই। বাংলা অক্ষর বেছে নিতে gucharmap বা kcharselect ইনস্টল করুন।</translation>
    </message>
    <message id="mainWin.kBooksSkipped">
        <source>These chosen books were not found in the Bible text and were left out of the search: %1</source>
        <translation>বেছে নেওয়া এই বইগুলো বাইবেলের পাঠে পাওয়া যায়নি, তাই অনুসন্ধানে বাদ পড়েছে: %1</translation>
    </message>
    <message id="mainWin.kMapsLater">
        <source>Book-related map. A larger view of the maps comes with a later version.</source>
        <translation>পুস্তক-সংশ্লিষ্ট মানচিত্র। মানচিত্রগুলি বড় করে দেখার ব্যবস্থা পরবর্তী সংস্করণে আসবে।</translation>
    </message>
    <message id="mainWin.kConcNoWords">
        <source>Add at least one word to the list before starting the concordance.</source>
        <translation>শব্দসূচি শুরু করার আগে তালিকায় অন্তত একটি শব্দ যোগ করুন।</translation>
    </message>
    <message id="mainWin.kConcFailed">
        <source>Error conc.</source>
        <translation>শব্দসূচি তৈরিতে ত্রুটি (conc.)।</translation>
    </message>
    <message id="mainWin.kConcMultiFailed">
        <source>Error multi conc.</source>
        <translation>একাধিক শব্দের শব্দসূচি তৈরিতে ত্রুটি (multi conc.)।</translation>
    </message>
    <message id="mainWin.kConcUnplaced">
        <source>The book of these verses could not be found; they are listed as stored: %1</source>
        <translation>এই পদগুলির পুস্তক নির্ণয় করা যায়নি; সেগুলি যেমন সংরক্ষিত আছে তেমনভাবেই দেখানো হয়েছে: %1</translation>
    </message>
    <message id="mainWin.kFirstPassagePane">
        <source>First passage (left)</source>
        <translation>প্রথম অংশ (বাঁ দিকে)</translation>
    </message>
    <message id="mainWin.kSecondPassagePane">
        <source>Second passage (right)</source>
        <translation>দ্বিতীয় অংশ (ডান দিকে)</translation>
    </message>
    <message id="mainWin.kFirstPassageBook">
        <source>Book of the first passage</source>
        <translation>প্রথম অংশের পুস্তক</translation>
    </message>
    <message id="mainWin.kSecondPassageBook">
        <source>Book of the second passage</source>
        <translation>দ্বিতীয় অংশের পুস্তক</translation>
    </message>
    <message id="mainWin.kTopicPassagesPane">
        <source>Passages of the chosen topic</source>
        <translation>নির্বাচিত বিষয়ের পদগুলি</translation>
    </message>
    <message id="mainWin.kAidTextPane">
        <source>Text of the chosen entry</source>
        <translation>নির্বাচিত এন্ট্রির পাঠ</translation>
    </message>
    <message id="mainWin.kConcWordsList">
        <source>Words to look up</source>
        <translation>খোঁজার শব্দগুলি</translation>
    </message>
    <message id="mainWin.kFirstColumn">
        <source>First column</source>
        <translation>প্রথম কলাম</translation>
    </message>
    <message id="mainWin.kSecondColumn">
        <source>Second column</source>
        <translation>দ্বিতীয় কলাম</translation>
    </message>
    <message id="mainWin.kThirdColumn">
        <source>Third column</source>
        <translation>তৃতীয় কলাম</translation>
    </message>
    <message id="mainWin.kFourthColumn">
        <source>Fourth column</source>
        <translation>চতুর্থ কলাম</translation>
    </message>
    <message id="mainWin.kSynColumnHeading">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="concWin.kConc">
        <source>Concordance</source>
        <translation>শব্দসূচি</translation>
    </message>
    <message id="concWin.kOutputPane">
        <source>Concordance text</source>
        <translation>শব্দসূচির পাঠ</translation>
    </message>
    <message id="concWin.kSaveAsk">
        <source>Do you want to save the concordance?</source>
        <translation>আপনি কি শব্দসূচিটি সংরক্ষণ করতে চান?</translation>
    </message>
    <message id="concWin.kTextFiles">
        <source>Text files</source>
        <translation>টেক্সট ফাইল</translation>
    </message>
    <message id="concWin.kRemoveSpace">
        <source>Remove space after ‘,’</source>
        <translation>‘,’-এর পরের ফাঁক সরান</translation>
    </message>
    <message id="concWin.kInsertSpace">
        <source>Insert space after ‘,’</source>
        <translation>‘,’-এর পরে ফাঁক দিন</translation>
    </message>
    <message id="concWin.kSaveFailed">
        <source>The concordance could not be saved.
%1
The window stays open with its text.</source>
        <translation>শব্দসূচিটি সংরক্ষণ করা যায়নি।
%1
উইন্ডোটি তার লেখাসহ খোলা থাকবে।</translation>
    </message>
    <message id="WebConnection.kLastUpdate">
        <source>The app is up to date.</source>
        <translation>অ্যাপটি হালনাগাদ আছে।</translation>
    </message>
    <message id="WebConnection.kLastUpdateExpl">
        <source>Doesn't appear to be any updates available at this moment.</source>
        <translation>এই মুহূর্তে কোনো হালনাগাদ পাওয়া যাচ্ছে না বলে মনে হচ্ছে।</translation>
    </message>
    <message id="WebConnection.kNewUpdate">
        <source>A new version of the app is available. </source>
        <translation>অ্যাপটির একটি নতুন সংস্করণ পাওয়া যাচ্ছে। </translation>
    </message>
    <message id="WebConnection.kNewUpdateExpl">
        <source>Click ‘Update’ to download and install the new version.</source>
        <translation>নতুন সংস্করণটি নামিয়ে ইনস্টল করতে ‘হালনাগাদ’ চাপুন।</translation>
    </message>
    <message id="WebConnection.kUpdate">
        <source>Update</source>
        <translation>হালনাগাদ</translation>
    </message>
    <message id="WebConnection.kNotSecure">
        <source>Updates are fetched only from secure (https) addresses; this address is refused: %1</source>
        <translation>হালনাগাদ কেবল নিরাপদ (https) ঠিকানা থেকে আনা হয়; এই ঠিকানাটি গ্রহণ করা হলো না: %1</translation>
    </message>
    <message id="WebConnection.kTimedOut">
        <source>The server did not answer for %1 seconds.</source>
        <translation>সার্ভার %1 সেকেন্ড ধরে কোনো উত্তর দেয়নি।</translation>
    </message>
    <message id="WebConnection.kPageTooLarge">
        <source>The update page was too large (over %1 MB), so it was not read.</source>
        <translation>হালনাগাদের পাতাটি খুব বড় (%1 মেগাবাইটের বেশি), তাই সেটি পড়া হয়নি।</translation>
    </message>
    <message id="DownloadWindow.kDownloadInstaller">
        <source>Download Installer</source>
        <translation>ইনস্টলার নামানো</translation>
    </message>
    <message id="DownloadWindow.kDownloading">
        <source>Downloading </source>
        <translation>নামানো হচ্ছে </translation>
    </message>
    <message id="DownloadWindow.kDownProgress">
        <source>Download Progress:</source>
        <translation>নামানোর অগ্রগতি:</translation>
    </message>
    <message id="DownloadWindow.kWarnInstaller">
        <source>By the way, whenever the app is open, NEVER run its installer.
And once the setup-installer has installed the app, you better delete the installer.</source>
        <translation>মনে রাখবেন, অ্যাপটি খোলা থাকা অবস্থায় কখনোই এর ইনস্টলার চালাবেন না।
আর সেটআপ-ইনস্টলার অ্যাপটি ইনস্টল করার পর ইনস্টলারটি মুছে ফেলাই ভালো।</translation>
    </message>
    <message id="DownloadWindow.kFileDownloaded">
        <source>The installer has been downloaded and is ready to be installed.</source>
        <translation>ইনস্টলারটি নামানো হয়েছে এবং ইনস্টল করার জন্য প্রস্তুত।</translation>
    </message>
    <message id="DownloadWindow.kExpl">
        <source>Click “Quit and Launch” to install the new release of the app.
Otherwise click ”Cancel” to abort the installing process.</source>
        <translation>অ্যাপটির নতুন সংস্করণ ইনস্টল করতে “বন্ধ করে চালু করুন” চাপুন।
নইলে ইনস্টল প্রক্রিয়া বাতিল করতে “বাতিল” চাপুন।</translation>
    </message>
    <message id="DownloadWindow.kQuitLaunch">
        <source>Quit and Launch</source>
        <translation>বন্ধ করে চালু করুন</translation>
    </message>
    <message id="DownloadWindow.kNoFileName">
        <source>The installer's address names no file that can be saved: %1</source>
        <translation>ইনস্টলারের ঠিকানায় সংরক্ষণযোগ্য কোনো ফাইলের নাম নেই: %1</translation>
    </message>
    <message id="DownloadWindow.kCannotSave">
        <source>The installer cannot be saved in the folder %1: %2</source>
        <translation>ইনস্টলারটি %1 ফোল্ডারে সংরক্ষণ করা যাচ্ছে না: %2</translation>
    </message>
    <message id="DownloadWindow.kTransferFailed">
        <source>The download failed: %1</source>
        <translation>নামানো ব্যর্থ হয়েছে: %1</translation>
    </message>
    <message id="DownloadWindow.kSignatureFailed">
        <source>The downloaded installer failed the signature check and has not been started.</source>
        <translation>নামানো ইনস্টলারটি স্বাক্ষর যাচাইয়ে উত্তীর্ণ হয়নি, তাই এটি চালু করা হয়নি।</translation>
    </message>
    <message id="DownloadWindow.kNoKey">
        <source>This copy of the program holds no valid key of its maker to check the signature with.</source>
        <translation>স্বাক্ষর যাচাই করার মতো নির্মাতার কোনো বৈধ চাবি প্রোগ্রামের এই কপিতে নেই।</translation>
    </message>
    <message id="DownloadWindow.kNoSignature">
        <source>No valid signature of the installer could be fetched from the server.</source>
        <translation>সার্ভার থেকে ইনস্টলারের কোনো বৈধ স্বাক্ষর আনা যায়নি।</translation>
    </message>
    <message id="DownloadWindow.kUnreadable">
        <source>The downloaded file cannot be read.</source>
        <translation>নামানো ফাইলটি পড়া যাচ্ছে না।</translation>
    </message>
    <message id="DownloadWindow.kMismatch">
        <source>The signature does not match the file: it may have been damaged or changed.</source>
        <translation>স্বাক্ষরটি ফাইলের সঙ্গে মেলে না: ফাইলটি হয়তো নষ্ট বা পরিবর্তিত হয়েছে।</translation>
    </message>
    <message id="DownloadWindow.kCannotStart">
        <source>The installer could not be started.</source>
        <translation>ইনস্টলারটি চালু করা গেল না।</translation>
    </message>
    <message id="prefsWin.kAlwaysEn">
        <source>Start up with English interface</source>
        <translation>ইংরেজি ইন্টারফেসে চালু করুন</translation>
    </message>
    <message id="prefsWin.kAlwaysZero">
        <source>Start up in ‘Search by Ref.’ mode</source>
        <translation>‘সূত্র দিয়ে খোঁজ’ অবস্থায় চালু করুন</translation>
    </message>
    <message id="prefsWin.kHBscript">
        <source>Hebrew Old Test. non vocalized</source>
        <translation>হিব্রু পুরাতন নিয়ম স্বরচিহ্ন ছাড়া</translation>
    </message>
    <message id="prefsWin.kCustColors">
        <source>Custom colors in ‘Search by Word’ mode</source>
        <translation>‘শব্দ দিয়ে খোঁজ’ অবস্থার নিজস্ব রং</translation>
    </message>
    <message id="prefsWin.kClickChange">
        <source>Click to change color</source>
        <translation>রং বদলাতে ক্লিক করুন</translation>
    </message>
    <message id="prefsWin.kResetDef">
        <source>Reset</source>
        <translation>আগের মতো</translation>
    </message>
    <message id="prefsWin.kResetExpl">
        <source>Reset to original color</source>
        <translation>আসল রঙে ফেরান</translation>
    </message>
    <message id="prefsWin.kBookOrder">
        <source>Old Testament book-order:</source>
        <translation>পুরাতন নিয়মের পুস্তকের ক্রম:</translation>
    </message>
    <message id="prefsWin.kConventional">
        <source>Conventional</source>
        <translation>প্রচলিত</translation>
    </message>
    <message id="prefsWin.kHB">
        <source>Hebrew Bible</source>
        <translation>হিব্রু বাইবেল</translation>
    </message>
    <message id="prefsWin.kPenta">
        <source>Pentateuch</source>
        <translation>পঞ্চগ্রন্থ</translation>
    </message>
    <message id="prefsWin.kHistory">
        <source>Historical</source>
        <translation>ঐতিহাসিক</translation>
    </message>
    <message id="prefsWin.kWisdom">
        <source>Wisdom</source>
        <translation>প্রজ্ঞা</translation>
    </message>
    <message id="prefsWin.kProphets">
        <source>Prophets</source>
        <translation>নবী</translation>
    </message>
    <message id="prefsWin.kLaw">
        <source>Law</source>
        <translation>বিধান</translation>
    </message>
    <message id="prefsWin.kDeutero">
        <source>(deuterocanonical)</source>
        <translation>(দ্বিতীয় বিধানভুক্ত)</translation>
    </message>
    <message id="prefsWin.kHBexpl">
        <source>‘The law of Moses, the prophets and the Psalms …’: this words in Luke 24:44 show that at that time the Old Testament was divided into three parts. Books not written in Hebrew, later, were not accepted in the OT list by the Jews. So they are placed at the end of the list (see ‘deuterocanonical’). See also Biblical Aids &gt; OT Introduction.</source>
        <translation>‘মোশির বিধান, নবীদের পুস্তক ও সামসঙ্গীত …’: লুক ২৪:৪৪-এর এই কথা দেখায় যে সেকালে পুরাতন নিয়ম তিন ভাগে বিভক্ত ছিল। হিব্রুতে লেখা নয় এমন পুস্তক পরে ইহুদিরা পুরাতন নিয়মের তালিকায় গ্রহণ করেনি। তাই সেগুলি তালিকার শেষে রাখা হয়েছে (‘দ্বিতীয় বিধানভুক্ত’ দেখুন)। বাইবেল-সহায়িকা &gt; পুরাতন নিয়মের ভূমিকাও দেখুন।</translation>
    </message>
    <message id="prefsWin.kLXXOT">
        <source>Old Test. - Greek LXX (III cent. BCE)</source>
        <translation>পুরাতন নিয়ম - গ্রিক সপ্ততি (খ্রিষ্টপূর্ব ৩য় শতক)</translation>
    </message>
    <message id="prefsWin.kOnkelosOT">
        <source>Old Test. (Thora) - Targum Onkelos  (I cent. CE)</source>
        <translation>পুরাতন নিয়ম (তোরা) - তার্গুম অঙ্কেলোস  (খ্রিষ্টীয় ১ম শতক)</translation>
    </message>
    <message id="prefsWin.kNeophitiOT">
        <source>Old Test. (Thora) - Targum Neophiti (I (IV) c. CE)</source>
        <translation>পুরাতন নিয়ম (তোরা) - তার্গুম নেওফিতি (খ্রিষ্টীয় ১ম (৪র্থ) শতক)</translation>
    </message>
    <message id="prefsWin.kTargumJonathan">
        <source>Old Test. (Prophets) - Targum Jonathan (I cent. CE)</source>
        <translation>পুরাতন নিয়ম (নবী) - তার্গুম যোনাথন (খ্রিষ্টীয় ১ম শতক)</translation>
    </message>
    <message id="prefsWin.kTargumOther">
        <source>Old Test. (Writings) - Targum Ketuvim (II-VI cent. CE)</source>
        <translation>পুরাতন নিয়ম (লেখনী) - তার্গুম কেতুবিম (খ্রিষ্টীয় ২য়-৬ষ্ঠ শতক)</translation>
    </message>
    <message id="prefsWin.kVulgataOT">
        <source>Old Test. - Jerome (IV cent. CE)</source>
        <translation>পুরাতন নিয়ম - যেরোম (খ্রিষ্টীয় ৪র্থ শতক)</translation>
    </message>
    <message id="prefsWin.kPeshittaNT">
        <source>New Test. - Syriac Peshitta (II cent. CE)</source>
        <translation>নতুন নিয়ম - সিরীয় পেশিত্তা (খ্রিষ্টীয় ২য় শতক)</translation>
    </message>
    <message id="prefsWin.kVulgataNT">
        <source>New Test. - Jerome (IV cent. CE)</source>
        <translation>নতুন নিয়ম - যেরোম (খ্রিষ্টীয় ৪র্থ শতক)</translation>
    </message>
    <message id="prefsWin.kVersExpl">
        <source>Tick the items you wish to be shown, along with the Original Languages,
in the ‘Notes’ field and in the ‘Parallels’ pane of the main window.</source>
        <translation>মূল ভাষার সঙ্গে প্রধান জানালার ‘টীকা’ ক্ষেত্রে ও ‘সমান্তরাল’ অংশে
যেগুলি দেখতে চান, সেগুলিতে টিক দিন।</translation>
    </message>
    <message id="prefsWin.kVersExpl2">
        <source>• For additional languages to be shown, the ‘Original text’ box in the main window must be ticked.
• Due to different chapter &amp;&amp; verse division, some versions (for instance, Ben Sira) may not always match the original text.</source>
        <translation>• বাড়তি ভাষা দেখাতে প্রধান জানালার ‘মূল পাঠ’ বাক্সে টিক থাকা চাই।
• অধ্যায় &amp;&amp; পদের বিভাগ আলাদা বলে কোনো কোনো অনুবাদ (যেমন বেন সিরা) সবসময় মূল পাঠের সঙ্গে মেলে না।</translation>
    </message>
    <message id="prefsWin.kSyrianFnt">
        <source>For Hebrew and Syriac texts, Noto Sans Hebrew, Noto Sans Syriac Estrangela, and Noto Sans Syriac Western fonts are used. They are part of the Google Noto Fonts, licensed under OFL (https://openfontlicense.org). </source>
        <translation>হিব্রু ও সিরীয় পাঠের জন্য Noto Sans Hebrew, Noto Sans Syriac Estrangela ও Noto Sans Syriac Western ফন্ট ব্যবহার করা হয়। এগুলি Google Noto ফন্টের অংশ, OFL লাইসেন্সে প্রকাশিত (https://openfontlicense.org)। </translation>
    </message>
    <message id="prefsWin.kSpeechLabel">
        <source>With the right voices installed, texts in Hebrew, Aramaic, Greek, Latin and Bangla can be spoken. The voices come from speech-dispatcher and its espeak-ng voices (the package speech-dispatcher-espeak-ng). For Latin, a Latin voice is used, else an Italian one.</source>
        <translation>উপযুক্ত কণ্ঠ ইনস্টল থাকলে হিব্রু, আরামীয়, গ্রিক, লাতিন ও বাংলা পাঠ জোরে পড়া যায়। কণ্ঠগুলি আসে speech-dispatcher ও তার espeak-ng কণ্ঠ থেকে (speech-dispatcher-espeak-ng প্যাকেজ)। লাতিনের জন্য লাতিন কণ্ঠ, তা না থাকলে ইতালীয় কণ্ঠ ব্যবহার হয়।</translation>
    </message>
    <message id="prefsWin.kVoiceRefresh">
        <source>After adding / removing voices in system Settings, click ‘Update Voices’.</source>
        <translation>সিস্টেমে কণ্ঠ যোগ বা বাদ দেওয়ার পর ‘কণ্ঠ হালনাগাদ’ ক্লিক করুন।</translation>
    </message>
    <message id="prefsWin.kVoiceUpdate">
        <source>Update Voices</source>
        <translation>কণ্ঠ হালনাগাদ</translation>
    </message>
    <message id="prefsWin.kNoNmb">
        <source>Do not read references (1:1 etc.)</source>
        <translation>সূত্র পড়বে না (১:১ ইত্যাদি)</translation>
    </message>
    <message id="prefsWin.kNoNmbExpl">
        <source>This option applies only to the texts in ‘Ancient Versions‘.</source>
        <translation>এই বিকল্প কেবল ‘প্রাচীন অনুবাদ’-এর পাঠে খাটে।</translation>
    </message>
    <message id="prefsWin.kVoiceExpl">
        <source>• Greek texts are spoken with the pronunciation of the voice chosen: espeak-ng's modern Greek voice is very different from the ancient pronunciation; it also has an Ancient Greek voice.
• Latin texts are read by espeak-ng's Latin voice; an Italian voice, chosen instead, fails in front of some consonants and diphthongs.
• Syriac voices will be supported as soon as one is available: espeak-ng has none.
• Bangla texts are read by espeak-ng's Bengali voice; speech-dispatcher can use other speech engines too.

Part or the whole of Hebrew, Aramaic, Greek, Latin and Bangla texts can be selected in the usual ways:
double-click to select a word, triple-click to select a paragraph, Ctrl+A to select the whole text, manual selection of any part of the text.
Then start the process either through the Edit &gt; ‘Speech’ menu or right-clicking a text.
Text-field that may contain speakable text have the icon of a small speech-cloud top-right.</source>
        <translation>• গ্রিক পাঠ বাছাই করা কণ্ঠের উচ্চারণে পড়া হয়: espeak-ng-এর আধুনিক গ্রিক কণ্ঠ প্রাচীন উচ্চারণ থেকে অনেক আলাদা; একটি প্রাচীন গ্রিক কণ্ঠও আছে।
• লাতিন পাঠ espeak-ng-এর লাতিন কণ্ঠে পড়া হয়; তার বদলে ইতালীয় কণ্ঠ বাছলে কিছু ব্যঞ্জন ও যুগ্মস্বরে ভুল হয়।
• কোনো সিরীয় কণ্ঠ পাওয়া গেলেই তা ব্যবহার করা যাবে: espeak-ng-এ সিরীয় কণ্ঠ নেই।
• বাংলা পাঠ espeak-ng-এর বাংলা কণ্ঠে পড়া হয়; speech-dispatcher অন্য বাক্‌-সংশ্লেষণ যন্ত্রও ব্যবহার করতে পারে।

হিব্রু, আরামীয়, গ্রিক, লাতিন ও বাংলা পাঠের সবটা বা অংশ স্বাভাবিক উপায়ে বাছাই করা যায়:
শব্দের জন্য দুবার ক্লিক, অনুচ্ছেদের জন্য তিনবার ক্লিক, পুরো পাঠের জন্য Ctrl+A, অথবা হাতে যে কোনো অংশ বাছাই।
তারপর সম্পাদনা &gt; ‘পাঠ’ মেনু থেকে অথবা পাঠে ডান-ক্লিক করে পড়া শুরু করুন।
যে ক্ষেত্রে পড়ার মতো পাঠ থাকতে পারে, তার ওপরে ডানদিকে ছোট কথা-মেঘের চিহ্ন থাকে।</translation>
    </message>
    <message id="prefsWin.kVoices">
        <source>Voices</source>
        <translation>কণ্ঠ</translation>
    </message>
    <message id="prefsWin.kTest">
        <source>Test voice</source>
        <translation>কণ্ঠ পরখ</translation>
    </message>
    <message id="prefsWin.kNoVoice">
        <source>no voice available</source>
        <translation>কোনো কণ্ঠ নেই</translation>
    </message>
    <message id="prefsWin.kBanglaLan">
        <source> (Bengali)</source>
        <translation> (বাংলা)</translation>
    </message>
    <message id="prefsWin.kCheckAtLaunch">
        <source>Check for updates every launch</source>
        <translation>প্রতিবার চালু হলে হালনাগাদ খুঁজুন</translation>
    </message>
    <message id="prefsWin.kCheckNow">
        <source>Check Now</source>
        <translation>এখনই খুঁজুন</translation>
    </message>
    <message id="prefsWin.kCheckExpl">
        <source>You will be notified only when a new update is available.</source>
        <translation>নতুন হালনাগাদ এলে তবেই আপনাকে জানানো হবে।</translation>
    </message>
    <message id="zoomerWin.kZoomWn">
        <source>Zoom Window</source>
        <translation>বড় করে দেখার উইন্ডো</translation>
    </message>
    <message id="aboutDialog.kvVersion">
        <source>Version </source>
        <translation>সংস্করণ </translation>
    </message>
    <message id="aboutDialog.kCopyright">
        <source>© 2026 the developers of Versilo LB.
The maps and pictures are the program's own drawings.</source>
        <translation>© ২০২৬ ভার্সিলো এলবি-র নির্মাতারা।
মানচিত্র ও ছবিগুলো প্রোগ্রামের নিজস্ব আঁকা।</translation>
    </message>
    <message id="abbrevWin.kBookAbbr">
        <source>Book/Abbr.</source>
        <translation>নাম/সংক্ষেপ</translation>
    </message>
    <message id="abbrevWin.kAbbrBook">
        <source>Abbr./Book</source>
        <translation>সংক্ষেপ/নাম</translation>
    </message>
    <message id="abbrevWin.kFillField">
        <source>You will be able to insert the name of a book or its abbreviated form only after selecting (or adding) a row in the list on the left and positioning the insertion point into the text-field next to it.</source>
        <translation>কোনো পুস্তকের নাম বা তার সংক্ষিপ্ত রূপ বসাতে হলে আগে বাঁ দিকের তালিকায় একটি সারি বেছে নিন (বা যোগ করুন) এবং তার পাশের লেখার ঘরে কার্সর রাখুন।</translation>
    </message>
    <message id="pctWin.kPicts">
        <source>Middle East in Old Test. times
The twelve tribes of Israel
Israel in Old Testament times
New Testament world
Israel in New Testament times
Journeys of Paul the Apostle
Temple of Jerusalem
Ancient scroll</source>
        <translation>পুরাতন নিয়মের যুগে মধ্যপ্রাচ্য
ইস্রায়েলের বারো গোষ্ঠী
পুরাতন নিয়মের যুগে ইস্রায়েল
নতুন নিয়মের জগৎ
নতুন নিয়মের যুগে ইস্রায়েল
প্রেরিত পৌলের যাত্রাপথ
যিরূশালেমের মন্দির
প্রাচীন পুঁথি</translation>
    </message>
    <message id="pctWin.kNoPct">
        <source>The file selected cannot be shown.</source>
        <translation>বেছে নেওয়া ফাইলটি দেখানো যাচ্ছে না।</translation>
    </message>
    <message id="pctWin.kCopyWrong">
        <source>The selected file was not added to the list (a file of that name may already be there).</source>
        <translation>বেছে নেওয়া ফাইলটি তালিকায় যোগ করা হয়নি (ওই নামের একটি ফাইল হয়তো আগে থেকেই আছে)।</translation>
    </message>
    <message id="pctWin.kNoDelete">
        <source>The picture could not be deleted.</source>
        <translation>ছবিটি মুছে ফেলা যায়নি।</translation>
    </message>
    <message id="monthsWin.kMonthsExpl">
        <source>In Old Testament times months usually did not have a proper name. They were counted as the first, second, third month of the year, and so on. Before the Babylonian exile only four months bear a name:
1. Aviv [ear of grain] -- 30 days: March-April (Ex 13:4; 23:15; 34:18; Dt 16:1)
2. Ziv [splendour] -- 29 days: April-May (1 K 6:1; 6:37)
7. Ethanim [ever-flowing streams] -- 30 days: September-October (1 K 8:2)
8. Bul [rain, or harvest] -- 29 days: October-November (1 K 6:38)

From the Babylonian exile (605 BC) the Jews took over the month names of Babylon and of the Middle East, and some of them occur in the Bible:
1. Aviv became Nisan -- 30 days: March-April (Ne 2:1; Est 3:7)
2. Ziv became Iyar -- 29 days: April-May
3. Sivan -- 30 days: May-June (Est 8:9)
4. Tammuz -- 29 days: June-July
5. Ab -- 30 days: July-August
6. Elul -- 29 days: August-September (Ne 6:15)
7. Ethanim became Tishri -- 30 days: September-October
8. Bul became Heshvan -- 29 or 30 days: October-November
9. Kislev -- 29 or 30 days: November-December (Ne 1:1; Zc 7:1; 1 M 4:52)
10. Tevet -- 29 days: December-January (Est 2:16)
11. Shevat -- 30 days: January-February (Zc 1:7)
12. Adar -- 29 or 30 days: February-March (Ezr 6:15; Est 3:7; 9:1)

The months followed the moon: the first month began with the new moon after the spring equinox, in March or April, and ended with the next one, in April or May. Twelve such months are about eleven days shorter than the solar year, so in some years (leap years) a second Adar was added.

The days of the week had no names either: they were counted as the first, second, third day, and so on; only the seventh day had a name, the Sabbath, the day of rest (Gn 2:2-3; Ex 20:8-11).
The Romans named the first day after the sun (Sunday); the Christians called it the Lord's day, the day of the resurrection (Mt 28:1; Ac 20:7; Rv 1:10).</source>
        <translation>পুরাতন নিয়মের যুগে মাসগুলোর সাধারণত নিজস্ব কোনো নাম ছিল না। সেগুলোকে বছরের প্রথম, দ্বিতীয়, তৃতীয় মাস ইত্যাদি বলে গোনা হত। বাবিলে নির্বাসনের আগে মাত্র চারটি মাসের নাম পাওয়া যায়:
১. আবিব [শস্যের শিষ] -- ৩০ দিন: মার্চ-এপ্রিল (যাত্রা ১৩:৪; ২৩:১৫; ৩৪:১৮; দ্বিঃবিঃ ১৬:১)
২. সিব [দীপ্তি] -- ২৯ দিন: এপ্রিল-মে (১ রাজা ৬:১; ৬:৩৭)
৭. এথানিম [চিরপ্রবাহী স্রোত] -- ৩০ দিন: সেপ্টেম্বর-অক্টোবর (১ রাজা ৮:২)
৮. বুল [বৃষ্টি, বা ফসল] -- ২৯ দিন: অক্টোবর-নভেম্বর (১ রাজা ৬:৩৮)

বাবিলে নির্বাসনের সময় থেকে (খ্রিস্টপূর্ব ৬০৫) ইহুদিরা বাবিল ও মধ্যপ্রাচ্যের মাসের নামগুলো গ্রহণ করে, আর তার কয়েকটি বাইবেলে পাওয়া যায়:
১. আবিব হল নিসান -- ৩০ দিন: মার্চ-এপ্রিল (নেহে ২:১; এস্থার ৩:৭)
২. সিব হল ইয়ার -- ২৯ দিন: এপ্রিল-মে
৩. সীবন -- ৩০ দিন: মে-জুন (এস্থার ৮:৯)
৪. তম্মুজ -- ২৯ দিন: জুন-জুলাই
৫. আব -- ৩০ দিন: জুলাই-আগস্ট
৬. ইলুল -- ২৯ দিন: আগস্ট-সেপ্টেম্বর (নেহে ৬:১৫)
৭. এথানিম হল তিশ্রি -- ৩০ দিন: সেপ্টেম্বর-অক্টোবর
৮. বুল হল হেশবান -- ২৯ বা ৩০ দিন: অক্টোবর-নভেম্বর
৯. কিসলেব -- ২৯ বা ৩০ দিন: নভেম্বর-ডিসেম্বর (নেহে ১:১; জাখা ৭:১; ১ মাকা ৪:৫২)
১০. টেবেৎ -- ২৯ দিন: ডিসেম্বর-জানুয়ারি (এস্থার ২:১৬)
১১. শবাট -- ৩০ দিন: জানুয়ারি-ফেব্রুয়ারি (জাখা ১:৭)
১২. আদর -- ২৯ বা ৩০ দিন: ফেব্রুয়ারি-মার্চ (এজরা ৬:১৫; এস্থার ৩:৭; ৯:১)

মাসগুলো চাঁদের গতি মেনে চলত: বসন্ত-বিষুবের পরের অমাবস্যায়, মার্চ বা এপ্রিলে, প্রথম মাস শুরু হত, আর পরের অমাবস্যায়, এপ্রিল বা মে মাসে, শেষ হত। এমন বারোটি মাস সৌর বছরের চেয়ে প্রায় এগারো দিন ছোট, তাই কোনো কোনো বছরে (অধিবর্ষে) দ্বিতীয় একটি আদর মাস যোগ করা হত।

সপ্তাহের দিনগুলোরও কোনো নাম ছিল না: সেগুলোকে প্রথম, দ্বিতীয়, তৃতীয় দিন ইত্যাদি বলে গোনা হত; শুধু সপ্তম দিনের একটি নাম ছিল, সাব্বাৎ, অর্থাৎ বিশ্রামের দিন (আদি ২:২-৩; যাত্রা ২০:৮-১১)।
রোমীয়রা প্রথম দিনটির নাম রাখে সূর্যের নামে (রবিবার); খ্রিস্টানরা একে বলত প্রভুর দিন, পুনরুত্থানের দিন (মথি ২৮:১; প্রেরিত ২০:৭; প্রকাশ ১:১০)।</translation>
    </message>
    <message id="hebrewWin.kProlegomena">
        <source>The Bangla text bundled with this copy of the program is a sample made for testing: the translation itself is not distributed with it.

The ancient texts shown in the notes and under the verses come from texts that are free to share:
• the Hebrew Old Testament, pointed and unpointed, from the Open Scriptures Hebrew Bible (Westminster Leningrad Codex, public domain);
• the Greek New Testament from the SBL Greek New Testament (Society of Biblical Literature and Logos Bible Software, 2010, licensed CC BY 4.0);
both as Debian's package bibledit-data carries them. The Septuagint, the Vulgate, the targums, the Peshitta and the Greek additions are short samples of a few verses each.

The list on the right is a sample of important Hebrew and Greek words, with their transliteration in Bangla script and a common Bangla rendering. Hebrew has two words for God, El and Eloah/Elohim: the list renders the first as "ঈশ্বর" and the second as "পরমেশ্বর". Where the Bangla column holds two words, the second is used where the first would not fit the context: "ঈশ্বরকে ধন্য বলো, মানুষকে আশীর্বাদ করো।"</source>
        <translation>এই কপির সঙ্গে দেওয়া বাংলা পাঠটি পরীক্ষার জন্য তৈরি একটি নমুনা: অনুবাদটি নিজে এর সঙ্গে দেওয়া হয় না।

টীকায় ও পদের নিচে দেখানো প্রাচীন পাঠগুলো এমন পাঠ থেকে নেওয়া, যা অবাধে বিতরণ করা যায়:
• হিব্রু পুরাতন নিয়ম, চিহ্নসহ ও চিহ্ন ছাড়া, Open Scriptures Hebrew Bible থেকে (ওয়েস্টমিনস্টার লেনিনগ্রাদ কোডেক্স, পাবলিক ডোমেইন);
• গ্রিক নতুন নিয়ম SBL Greek New Testament থেকে (Society of Biblical Literature ও Logos Bible Software, ২০১০, CC BY 4.0 লাইসেন্স);
দুটোই ডেবিয়ানের bibledit-data প্যাকেজে যেমন আছে। সেপ্তুয়াজিন্ত, ভুলগাতা, তার্গুম, পেশিত্তা ও গ্রিক সংযোজনগুলো কয়েকটি পদের ছোট নমুনা মাত্র।

ডান দিকের তালিকাটি কয়েকটি গুরুত্বপূর্ণ হিব্রু ও গ্রিক শব্দের নমুনা, বাংলা লিপিতে তাদের প্রতিবর্ণীকরণ ও একটি প্রচলিত বাংলা অনুবাদসহ। হিব্রুতে ঈশ্বরের দুটি নাম আছে, এল ও এলোআহ্/এলোহিম: তালিকায় প্রথমটি "ঈশ্বর" ও দ্বিতীয়টি "পরমেশ্বর"। বাংলা ঘরে দুটি শব্দ থাকলে, প্রথমটি প্রসঙ্গে না মানালে দ্বিতীয়টি ব্যবহার হয়: "ঈশ্বরকে ধন্য বলো, মানুষকে আশীর্বাদ করো।"</translation>
    </message>
    <message id="versionsWin.kOrigVersionHB">
        <source>Original version (Old Test.)</source>
        <translation>মূল পাঠ (পুরাতন নিয়ম)</translation>
    </message>
    <message id="versionsWin.kShortOT">
        <source>Old Test.</source>
        <translation>পুরাতন নিয়ম</translation>
    </message>
    <message id="versionsWin.kVersionsExpl">
        <source>Compare some of the most ancient versions.</source>
        <translation>সবচেয়ে প্রাচীন কয়েকটি অনুবাদ মিলিয়ে দেখুন।</translation>
    </message>
    <message id="versionsWin.kVulgata">
        <source>Jerome (IV cent. CE)</source>
        <translation>যেরোম (খ্রিঃ ৪র্থ শ.)</translation>
    </message>
    <message id="versionsWin.kPeshitta">
        <source>Peshitta (II cent. CE)</source>
        <translation>পেশিত্তা (খ্রিঃ ২য় শ.)</translation>
    </message>
    <message id="versionsWin.kOnkelos">
        <source>Onkelos (I cent. CE)</source>
        <translation>অঙ্কেলস (খ্রিঃ ১ম শ.)</translation>
    </message>
    <message id="versionsWin.kTargumJ">
        <source>Jonathan (I cent. CE)</source>
        <translation>যোনাথন (খ্রিঃ ১ম শ.)</translation>
    </message>
    <message id="versionsWin.kLXX">
        <source>LXX (III cent. BCE)</source>
        <translation>LXX (খ্রিঃপূঃ ৩য় শ.)</translation>
    </message>
    <message id="versionsWin.kNeophiti">
        <source>Neophiti (I (IV) c. CE)</source>
        <translation>নেওফিতি (১ম/৪র্থ শ.)</translation>
    </message>
    <message id="versionsWin.kPsalmExpl">
        <source>In LXX and Jerome, Psalms’ numbering, from 10 to 147, is different from the Hebrew (ex. Hebrew 10 = LXX 9)</source>
        <translation>সেপ্টুয়াজিন্ট ও যেরোমে ১০ থেকে ১৪৭ পর্যন্ত সামসঙ্গীতের সংখ্যা হিব্রু থেকে আলাদা (যেমন হিব্রু ১০ = সেপ্টুয়াজিন্ট ৯)</translation>
    </message>
    <message id="versionsWin.kDescript">
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message id="versionsWin.kSource">
        <source>Source</source>
        <translation>উৎস</translation>
    </message>
    <message id="versionsWin.kCALmsg">
        <source>In the page that is going to appear, click the top-left rectangular icon, and in the new page click ‘Targum Studies Module’.</source>
        <translation>যে পৃষ্ঠাটি খুলবে, তার উপরে-বাঁয়ের আয়তাকার চিহ্নে ক্লিক করুন, তারপর নতুন পৃষ্ঠায় ‘Targum Studies Module’-এ ক্লিক করুন।</translation>
    </message>
    <message id="versionsWin.kCALexpl">
        <source>The targum and Peshitta texts of this program are short samples made for trying it, not texts of that project; its pages hold the complete texts.</source>
        <translation>এই প্রোগ্রামের তার্গুম ও পেশিত্তা পাঠ কেবল পরখ করার জন্য তৈরি ছোট নমুনা, ওই প্রকল্পের পাঠ নয়; সম্পূর্ণ পাঠ তাদের পৃষ্ঠায় আছে।</translation>
    </message>
    <message id="versionsWin.kSearchVersion">
        <source>Search</source>
        <translation>অনুসন্ধান</translation>
    </message>
    <message id="versionsWin.kTexts">
        <source>Texts</source>
        <translation>পাঠ</translation>
    </message>
    <message id="versionsWin.kCanvasTag">
        <source>Option-click to revert to highlight system-color.</source>
        <translation>Option-ক্লিক করে সিস্টেমের হাইলাইট রঙে ফিরে যান।</translation>
    </message>
    <message id="versionsWin.kOrigVersionGr">
        <source>Original version (New Test.)</source>
        <translation>মূল পাঠ (নতুন নিয়ম)</translation>
    </message>
    <message id="versionsWin.kKeyboard">
        <source>Use a </source>
        <translation>একটি </translation>
    </message>
    <message id="versionsWin.kKeyboardTwo">
        <source> keyboard layout, or click the ‘alphabet’ icon</source>
        <translation> কিবোর্ড লেআউট ব্যবহার করুন, অথবা ‘বর্ণমালা’ চিহ্নে ক্লিক করুন</translation>
    </message>
    <message id="versionsWin.kSelAllBooks">
        <source>Always select all books</source>
        <translation>সব সময় সব পুস্তক বাছুন</translation>
    </message>
    <message id="versionsWin.kRoman">
        <source>Latin/Roman</source>
        <translation>লাতিন/রোমান</translation>
    </message>
    <message id="versionsWin.kVersionsSearch">
        <source>Look up words and sentences in the original texts and ancient versions.</source>
        <translation>মূল পাঠ ও প্রাচীন অনুবাদে শব্দ ও বাক্য খুঁজুন।</translation>
    </message>
    <message id="versionsWin.kMemoryExpl">
        <source>This function is rather exacting: it may take some time, according to the available memory.</source>
        <translation>এই কাজটি বেশ ভারী: উপলব্ধ মেমরি অনুযায়ী কিছু সময় লাগতে পারে।</translation>
    </message>
    <message id="versionsWin.kCutPasteWarning">
        <source>Changings done using the Edit &gt; Cut/Copy/Paste/Delete menus will not be saved.</source>
        <translation>সম্পাদনা &gt; কাটা/কপি/পেস্ট/মোছা মেনু দিয়ে করা পরিবর্তন সংরক্ষিত হবে না।</translation>
    </message>
    <message id="versionsWin.kEnterFire">
        <source>Type a word or a sentence (or click the ‘alphabet’ icon) and press Enter</source>
        <translation>শব্দ বা বাক্য লিখে এন্টার চাপুন (বা ‘বর্ণমালা’ চিহ্নে ক্লিক করুন)</translation>
    </message>
    <message id="versionsWin.kOccFound">
        <source> verses found</source>
        <translation>টি পদ পাওয়া গেছে</translation>
    </message>
    <message id="versionsWin.kOccFoundOne">
        <source> verse found</source>
        <translation>টি পদ পাওয়া গেছে</translation>
    </message>
    <message id="versionsWin.kNoTargum">
        <source>(no targum for this book)</source>
        <translation>(এই পুস্তকের কোনো তার্গুম নেই)</translation>
    </message>
    <message id="versionsWin.kShortKetuvim">
        <source>Targum Ketuvim</source>
        <translation>তার্গুম কেতুবিম</translation>
    </message>
    <message id="versionsWin.kKetuvim">
        <source>Ketuvim (II-VI cent. CE)</source>
        <translation>কেতুবিম (খ্রিঃ ২য়-৬ষ্ঠ শ.)</translation>
    </message>
    <message id="versionsWin.kSpeechDenied">
        <source>Read/Speech and Copy not available for a while.</source>
        <translation>পড়া/উচ্চারণ ও কপি কিছুক্ষণ পাওয়া যাবে না।</translation>
    </message>
    <message id="versionsWin.kOrigVersion">
        <source>Original version</source>
        <translation>মূল পাঠ</translation>
    </message>
    <message id="versionsWin.kSpelling">
        <source>Beware that search-results may vary according to the spelling of the words.
For instance, נְבֻכַדְנֶאצַּ֖ר and נְבוּכַדְנֶאצַּ֥ר, although referring to the same word, have a different spelling according to the biblical book in which the word is mentioned.</source>
        <translation>মনে রাখবেন, শব্দের বানান অনুযায়ী অনুসন্ধানের ফল আলাদা হতে পারে।
যেমন, נְבֻכַדְנֶאצַּ֖ר ও נְבוּכַדְנֶאצַּ֥ר একই শব্দ হলেও, যে পুস্তকে শব্দটি আছে সেই অনুযায়ী তাদের বানান আলাদা।</translation>
    </message>
    <message id="versionsWin.kInserterGr">
        <source>Hebrew, Greek &amp; Latin Word List</source>
        <translation>হিব্রু, গ্রিক ও লাতিন শব্দতালিকা</translation>
    </message>
    <message id="versionsWin.kPeshFont">
        <source>Peshitta font:</source>
        <translation>পেশিত্তার ফন্ট:</translation>
    </message>
    <message id="versionsWin.kAtLeastTwo">
        <source>At least two letters required.</source>
        <translation>অন্তত দুটি অক্ষর দরকার।</translation>
    </message>
    <message id="InserterWin.kkWords">
        <source>Words</source>
        <translation>শব্দ</translation>
    </message>
    <message id="InserterWin.kkPersons">
        <source>Persons</source>
        <translation>ব্যক্তি</translation>
    </message>
    <message id="InserterWin.kkPlaces">
        <source>Places</source>
        <translation>স্থান</translation>
    </message>
    <message id="InserterWin.kkClans">
        <source>Peoples</source>
        <translation>জাতি</translation>
    </message>
    <message id="InserterWin.kClickWrd">
        <source>Click a word to add it (Alt key to clear the list).
Double-click to add &amp; start searching.</source>
        <translation>শব্দ যোগ করতে তাতে ক্লিক করুন (তালিকা খালি করতে Alt কী)।
যোগ করে অনুসন্ধান শুরু করতে ডাবল-ক্লিক করুন।</translation>
    </message>
    <message id="InserterWin.kClickWrdSingle">
        <source>Click a word to add it.</source>
        <translation>শব্দ যোগ করতে তাতে ক্লিক করুন।</translation>
    </message>
    <message id="InserterWinOther.kClickWrd">
        <source>• Click a word to clear field, add word, &amp; start search
• Alt-click to add word(s), then press Return to start search
• Double-click to clear field, add word, start search &amp; close the window</source>
        <translation>• ক্লিক: ঘর খালি করে শব্দটি বসায় ও অনুসন্ধান শুরু করে
• Alt-ক্লিক: শব্দ যোগ করে; অনুসন্ধানের জন্য পরে Return চাপুন
• ডাবল-ক্লিক: ঘর খালি করে শব্দটি বসায়, অনুসন্ধান করে ও উইন্ডো বন্ধ করে</translation>
    </message>
    <message id="InserterWinOther.kAvailable">
        <source> words (tot. available words: </source>
        <translation> শব্দ (মোট শব্দ: </translation>
    </message>
    <message id="InserterWinOther.kSampleList">
        <source>Sample list: only the words of the few sample verses that come with the program.</source>
        <translation>নমুনা তালিকা: প্রোগ্রামের সাথে আসা অল্প কয়েকটি নমুনা পদের শব্দ মাত্র।</translation>
    </message>
    <message id="statisticWin.kkBook">
        <source>Book</source>
        <translation>পুস্তক</translation>
    </message>
    <message id="statisticWin.kkChapter">
        <source>Chapters</source>
        <translation>অধ্যায়</translation>
    </message>
    <message id="statisticWin.kkVerses">
        <source>Verses</source>
        <translation>পদ</translation>
    </message>
    <message id="statisticWin.kkwords">
        <source>Words</source>
        <translation>শব্দ</translation>
    </message>
    <message id="statisticWin.kTotal">
        <source>Totals</source>
        <translation>মোট</translation>
    </message>
    <message id="statisticWin.kkAll">
        <source>all</source>
        <translation>সব শব্দ</translation>
    </message>
    <message id="statisticWin.kkNotAll">
        <source>do not take into account words of one character only</source>
        <translation>এক অক্ষরের শব্দ বাদ দাও</translation>
    </message>
    <message id="statisticWin.kkOther">
        <source>skip</source>
        <translation>এক অক্ষরের শব্দ ও এই শব্দগুলি বাদ দাও</translation>
    </message>
    <message id="statisticWin.kkWordCount">
        <source>Word-count options:</source>
        <translation>শব্দ গণনা:</translation>
    </message>
    <message id="statisticWin.kkCount">
        <source>Count</source>
        <translation>গণনা</translation>
    </message>
    <message id="statisticWin.kSingleWording">
        <source>Single Word Count</source>
        <translation>একটি শব্দের গণনা</translation>
    </message>
    <message id="statisticWin.kOverall">
        <source>Chapters/Verses/Words</source>
        <translation>অধ্যায়/পদ/শব্দ</translation>
    </message>
    <message id="statisticWin.kTypeAndReturn">
        <source>Type a word and press Enter</source>
        <translation>শব্দ লিখে এন্টার টিপুন</translation>
    </message>
    <message id="ExportImportWin.kProcAll">
        <source>Export all data…</source>
        <translation>সব তথ্য রপ্তানি করুন…</translation>
    </message>
    <message id="ExportImportWin.kSelData">
        <source>Export ticked rows…</source>
        <translation>টিক দেওয়া সারি রপ্তানি করুন…</translation>
    </message>
    <message id="ExportImportWin.kDone">
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message id="ExportImportWin.kMerge">
        <source>Merge both data</source>
        <translation>দুই তথ্য একত্র করুন</translation>
    </message>
    <message id="ExportImportWin.kReplaceNew">
        <source>Replace ‘Reg. data’ with ‘Inc. data’</source>
        <translation>‘নিবন্ধিত তথ্য’ বদলে ‘আগত তথ্য’ রাখুন</translation>
    </message>
    <message id="ExportImportWin.kDataOld">
        <source>Registered Data</source>
        <translation>নিবন্ধিত তথ্য</translation>
    </message>
    <message id="ExportImportWin.kDataNew">
        <source>Incoming Data</source>
        <translation>আগত তথ্য</translation>
    </message>
    <message id="ExportImportWin.kImpExpl">
        <source>When the ‘Registered Data’ field is blank, clicking the ‘Merge…’ or the ‘Replace…’ button has the same effect.</source>
        <translation>‘নিবন্ধিত তথ্য’ ঘর খালি থাকলে ‘একত্র…’ বা ‘বদলে…’ বোতামে ক্লিক করলে একই ফল হয়।</translation>
    </message>
    <message id="ExportImportWin.kExpDonePart">
        <source>The file has been exported in the selected location. If necessary, you can send it to somebody else.</source>
        <translation>ফাইলটি বেছে নেওয়া স্থানে রপ্তানি হয়েছে। প্রয়োজনে আপনি এটি অন্য কাউকে পাঠাতে পারেন।</translation>
    </message>
    <message id="ExportImportWin.kImpDone">
        <source>Data have been successfully imported.</source>
        <translation>তথ্য সফলভাবে আমদানি হয়েছে।</translation>
    </message>
    <message id="ExportImportWin.kImpCount">
        <source>Entries written: %1.</source>
        <translation>লেখা ভুক্তি: %1।</translation>
    </message>
    <message id="ExportImportWin.kImpNone">
        <source>No row is ticked: nothing was imported.</source>
        <translation>কোনো সারিতে টিক নেই: কিছুই আমদানি হয়নি।</translation>
    </message>
    <message id="ExportImportWin.kImpFailed">
        <source>Nothing was imported: the entries could not be stored, and the registered data are as they were.</source>
        <translation>কিছুই আমদানি হয়নি: ভুক্তিগুলো সংরক্ষণ করা যায়নি, নিবন্ধিত তথ্য আগের মতোই আছে।</translation>
    </message>
    <message id="ExportImportWin.kMergeTooLarge">
        <source>Joined to the registered text, these entries would hold more than 1 MB of text, the most an entry may hold, so nothing has been imported. Untick them, or replace them instead:</source>
        <translation>নিবন্ধিত লেখার সঙ্গে যুক্ত হলে এই ভুক্তিগুলোতে ১ মেগাবাইটের বেশি লেখা হবে, যা একটি ভুক্তির সর্বোচ্চ সীমা, তাই কিছুই আমদানি করা হয়নি। এগুলোর টিক তুলে দিন, অথবা এর বদলে প্রতিস্থাপন করুন:</translation>
    </message>
    <message id="ExportImportWin.kExpFailed">
        <source>The file could not be exported.</source>
        <translation>ফাইলটি রপ্তানি করা যায়নি।</translation>
    </message>
    <message id="editorWin.kIntroEd">
        <source>Introductions</source>
        <translation>ভূমিকা</translation>
    </message>
    <message id="editorWin.kNotesEd">
        <source>Biblical Notes</source>
        <translation>টীকা</translation>
    </message>
    <message id="editorWin.kEditorsEd">
        <source>Theological Terms</source>
        <translation>পরিভাষা</translation>
    </message>
    <message id="editorWin.kSelectRow">
        <source>Select a row and edit it</source>
        <translation>একটি সারি বেছে নিয়ে সম্পাদনা করুন</translation>
    </message>
    <message id="editorWin.kEditM">
        <source>Editors</source>
        <translation>সম্পাদক</translation>
    </message>
    <message id="editorWin.kDouble">
        <source>Item ‘</source>
        <translation>‘</translation>
    </message>
    <message id="editorWin.kDoubleTwo">
        <source>’ already exists.</source>
        <translation>’ আগে থেকেই আছে।</translation>
    </message>
    <message id="editorWin.kTooLarge">
        <source>This entry holds more than 1 MB of text, the most an entry may hold, and has not been saved. Shorten it, then save it again.</source>
        <translation>এই ভুক্তিতে ১ মেগাবাইটের বেশি লেখা আছে, যা একটি ভুক্তির সর্বোচ্চ সীমা, তাই এটি সংরক্ষণ করা হয়নি। এটি ছোট করে আবার সংরক্ষণ করুন।</translation>
    </message>
    <message id="editorWin.kChangedByImport">
        <source>The import has changed this entry in the database. Your changes are kept here: saving them replaces the imported text.</source>
        <translation>আমদানি ডেটাবেসে এই ভুক্তিটি বদলে দিয়েছে। আপনার পরিবর্তনগুলি এখানে রাখা আছে: সেগুলি সংরক্ষণ করলে আমদানি করা লেখাটি প্রতিস্থাপিত হবে।</translation>
    </message>
    <message id="versionsWin.kHebrewLayout">
        <source>Hebrew</source>
        <translation>হিব্রু</translation>
    </message>
    <message id="versionsWin.kGreekLayout">
        <source>Greek</source>
        <translation>গ্রীক</translation>
    </message>
    <message id="versionsWin.kSyriacLayout">
        <source>Syriac</source>
        <translation>সিরীয়</translation>
    </message>
    <message id="editorWin.kInsert">
        <source>Insert…</source>
        <translation>সন্নিবেশ…</translation>
    </message>
    <message id="editorWin.kChaptSep">
        <source>Chapter-separator (–)</source>
        <translation>অধ্যায়-বিভাজক (–)</translation>
    </message>
    <message id="editorWin.kEllipsis">
        <source>Three dots (…)</source>
        <translation>তিনটি বিন্দু (…)</translation>
    </message>
    <message id="editorWin.kMDash">
        <source>Em dash (—)</source>
        <translation>দীর্ঘ ড্যাশ (—)</translation>
    </message>
    <message id="editorWin.kEntryList">
        <source>Entries</source>
        <translation>এন্ট্রিগুলি</translation>
    </message>
    <message id="editorWin.kVersePane">
        <source>Verse text</source>
        <translation>পদের পাঠ</translation>
    </message>
    <message id="editorWin.kEntryText">
        <source>Entry text</source>
        <translation>এন্ট্রির পাঠ</translation>
    </message>
    <message id="ExportImportWin.kEntryList">
        <source>Entries</source>
        <translation>এন্ট্রিগুলি</translation>
    </message>
    <message id="ExportImportWin.kEntryText">
        <source>Entry text</source>
        <translation>এন্ট্রির পাঠ</translation>
    </message>
    <message id="Controls.kWordMatch">
        <source>Match</source>
        <translation>মিলের ধরন</translation>
    </message>
</context>
</TS>
