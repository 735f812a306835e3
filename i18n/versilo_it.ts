<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="Titbits.kLang">
        <source>en</source>
        <translation>it</translation>
    </message>
    <message id="Titbits.booksTag">
        <source></source>
        <translation>Gn*Es*Lv*Nm*Dt*Gs*Gdc*Rt*1 Sam*2 Sam*1 Re*2 Re*1 Cr*2 Cr*Esd*Ne*Tb*Gdt*Est*1 Mac*2 Mac*Gb*Sal*Pro*Qo*Ct*Sap*Sir*Is*Ger*Lam*Bar*Ez*Dn*Os*Gl*Am*Abd*Gio*Mic*Na*Ab*Sof*Ag*Zc*Ml*Mt*Mc*Lc*Gv*At*Rm*1 Cor*2 Cor*Gal*Ef*Fil*Col*1 Ts*2 Ts*1 Tm*2 Tm*Tt*Fm*Eb*Gc*1 Pt*2 Pt*1 Gv*2 Gv*3 Gv*Gd*Ap</translation>
    </message>
    <message id="mainWin.booksTitle">
        <source>Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*Habakkuk*Zephaniah*Haggai*Zechariah*Malachi*Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation</source>
        <translation>Genesi*Esodo*Levitico*Numeri*Deuteronomio*Giosuè*Giudici*Rut*1 Samuele*2 Samuele*1 Re*2 Re*1 Cronache*2 Cronache*Esdra*Neemia*Tobia*Giuditta*Ester*1 Maccabei*2 Maccabei*Giobbe*Salmi*Proverbi*Qoèlet*Cantico dei cantici*Sapienza*Siracide*Isaia*Geremia*Lamentazioni*Baruc*Ezechiele*Daniele*Osea*Gioele*Amos*Abdia*Giona*Michea*Naum*Abacuc*Sofonia*Aggeo*Zaccaria*Malachia*Matteo*Marco*Luca*Giovanni*Atti degli Apostoli*Romani*1 Corinzi*2 Corinzi*Galati*Efesini*Filippesi*Colossesi*1 Tessalonicesi*2 Tessalonicesi*1 Timoteo*2 Timoteo*Tito*Filemone*Ebrei*Giacomo*1 Pietro*2 Pietro*1 Giovanni*2 Giovanni*3 Giovanni*Giuda*Apocalisse</translation>
    </message>
    <message id="mainWin.OTonly">
        <source>Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*Habakkuk*Zephaniah*Haggai*Zechariah*Malachi</source>
        <translation>Genesi*Esodo*Levitico*Numeri*Deuteronomio*Giosuè*Giudici*Rut*1 Samuele*2 Samuele*1 Re*2 Re*1 Cronache*2 Cronache*Esdra*Neemia*Tobia*Giuditta*Ester*1 Maccabei*2 Maccabei*Giobbe*Salmi*Proverbi*Qoèlet*Cantico dei cantici*Sapienza*Siracide*Isaia*Geremia*Lamentazioni*Baruc*Ezechiele*Daniele*Osea*Gioele*Amos*Abdia*Giona*Michea*Naum*Abacuc*Sofonia*Aggeo*Zaccaria*Malachia</translation>
    </message>
    <message id="mainWin.NTonly">
        <source>Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation</source>
        <translation>Matteo*Marco*Luca*Giovanni*Atti degli Apostoli*Romani*1 Corinzi*2 Corinzi*Galati*Efesini*Filippesi*Colossesi*1 Tessalonicesi*2 Tessalonicesi*1 Timoteo*2 Timoteo*Tito*Filemone*Ebrei*Giacomo*1 Pietro*2 Pietro*1 Giovanni*2 Giovanni*3 Giovanni*Giuda*Apocalisse</translation>
    </message>
    <message id="mainWin.booksTitleIntrod">
        <source>OT Introduction*Genesis*Exodus*Leviticus*Numbers*Deuteronomy*Joshua*Judges*Ruth*1 Samuel*2 Samuel*1 Kings*2 Kings*1 Chronicles*2 Chronicles*Ezra*Nehemiah*Tobit*Judith*Esther*1 Maccabees*2 Maccabees*Job*Psalms*Proverbs*Qoheleth*Song of songs*Wisdom*Ben Sira*Isaiah*Jeremiah*Lamentations*Baruch*Ezekiel*Daniel*Hosea*Joel*Amos*Obadiah*Jonah*Micah*Nahum*Habakkuk*Zephaniah*Haggai*Zechariah*Malachi*NT Introduction*Matthew*Mark*Luke*John*Acts*Romans*1 Corinthians*2 Corinthians*Galatians*Ephesians*Philippians*Colossians*1 Thessalonians*2 Thessalonians*1 Timothy*2 Timothy*Titus*Philemon*Hebrews*James*1 Peter*2 Peter*1 John*2 John*3 John*Jude*Revelation</source>
        <translation>Introduzione all’Antico Testamento*Genesi*Esodo*Levitico*Numeri*Deuteronomio*Giosuè*Giudici*Rut*1 Samuele*2 Samuele*1 Re*2 Re*1 Cronache*2 Cronache*Esdra*Neemia*Tobia*Giuditta*Ester*1 Maccabei*2 Maccabei*Giobbe*Salmi*Proverbi*Qoèlet*Cantico dei cantici*Sapienza*Siracide*Isaia*Geremia*Lamentazioni*Baruc*Ezechiele*Daniele*Osea*Gioele*Amos*Abdia*Giona*Michea*Naum*Abacuc*Sofonia*Aggeo*Zaccaria*Malachia*Introduzione al Nuovo Testamento*Matteo*Marco*Luca*Giovanni*Atti degli Apostoli*Romani*1 Corinzi*2 Corinzi*Galati*Efesini*Filippesi*Colossesi*1 Tessalonicesi*2 Tessalonicesi*1 Timoteo*2 Timoteo*Tito*Filemone*Ebrei*Giacomo*1 Pietro*2 Pietro*1 Giovanni*2 Giovanni*3 Giovanni*Giuda*Apocalisse</translation>
    </message>
    <message id="Titbits.booksTagIntro">
        <source>IntroOT*Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 M*Jb*Ps*Pr*Qo*Sg*Ws*Si*Is*Jr*Lm*Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*IntroNT*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 Co*Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv</source>
        <translation>IntroAT*Gn*Es*Lv*Nm*Dt*Gs*Gdc*Rt*1 Sam*2 Sam*1 Re*2 Re*1 Cr*2 Cr*Esd*Ne*Tb*Gdt*Est*1 Mac*2 Mac*Gb*Sal*Pro*Qo*Ct*Sap*Sir*Is*Ger*Lam*Bar*Ez*Dn*Os*Gl*Am*Abd*Gio*Mic*Na*Ab*Sof*Ag*Zc*Ml*IntroNT*Mt*Mc*Lc*Gv*At*Rm*1 Cor*2 Cor*Gal*Ef*Fil*Col*1 Ts*2 Ts*1 Tm*2 Tm*Tt*Fm*Eb*Gc*1 Pt*2 Pt*1 Gv*2 Gv*3 Gv*Gd*Ap</translation>
    </message>
    <message id="Titbits.kEvangelists">
        <source>Mt*Mk*Lk*Jn</source>
        <translation>Mt*Mc*Lc*Gv</translation>
    </message>
    <message id="mainWin.kCorinth">
        <source>1 Co</source>
        <translation>1 Cor</translation>
    </message>
    <message id="mainWin.kActs">
        <source>Ac</source>
        <translation>At</translation>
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
        <translation>[[AT: Samuele-Re-Cronache]]
Battaglia sul monte Gelboe e morte di Saul/1 Sam 31:1-13/1 Cr 10:1-14
Davide unto re/2 Sam 5:1-3/1 Cr 11:1-3
Conquista di Gerusalemme/2 Sam 5:6-10/1 Cr 11:4-9
Vittoria sui Filistei/2 Sam 5:17-25/1 Cr 14:8-16
L’arca a Gerusalemme/2 Sam 6:12-19/1 Cr 15:25-29; 16:1-3
La profezia di Natan/2 Sam 7:1-17/1 Cr 17:1-15
Le guerre di Davide/2 Sam 8:1-14/1 Cr 18:1-13
La prima campagna contro gli Ammoniti/2 Sam 10:1-14/1 Cr 19:1-15
Il censimento e la peste/2 Sam 24:1-25/1 Cr 21:1-28
Il sogno di Salomone a Gàbaon/1 Re 3:4-15/2 Cr 1:3-12
La costruzione del tempio/1 Re 6:1-30/2 Cr 3:1-13
L’arca è introdotta nel tempio/1 Re 8:1-13/2 Cr 5:2-14; 6:1-2
La preghiera di Salomone/1 Re 8:14-64/2 Cr 6:3-40; 7:4-10
Il Signore appare a Salomone una seconda volta/1 Re 9:1-14/2 Cr 7:11-22; 8:1-6
La regina di Saba visita Salomone/1 Re 10:1-25/2 Cr 9:1-24
L’assemblea di Sichem e lo scisma politico/1 Re 12:1-25/2 Cr 10:1-19; 11:1-4
[[AT: Re-Cronache-Isaia-Geremia]]
L’invasione di Sennàcherib/2 Re*18:13-16/2 Cr*32:1-8/Is*36:1
L’ambasceria di Sennàcherib/2 Re*18:17-37; 19:1-19/2 Cr*32:9-20/Is*36:2-22; 37:1-20
L’intervento di Isaia/2 Re*19:20-34//Is*37:21-35
La sconfitta dell’Assiria/2 Re*19:35-37/2 Cr*32:21-23/Is*37:36-38
Malattia e guarigione di Ezechia/2 Re*20:1-19/2 Cr*32:24-31/Is*38:1-22; 39:1-8
La caduta di Gerusalemme/2 Re*25:1-30/Ger*52:4-34/Ger*39:1-10
[[AT: Salmi]]
Lamentazione/Sal 14:1-7/Sal 53:2-7
Lamentazione/Sal 40:14-18/Sal 70:2-6
Inno del mattino/Sal 57:8-12; 60:7-13/Sal 108:2-13
[[AT: Varie]]
I dieci comandamenti/Es 20:2-17/Dt 5:6-21
Inno di ringraziamento/2 Sam 22:2-51/Sal 18:2-51
Inno di ringraziamento/1 Cr 16:8-36/Sal 105:1-15; 96:1-10; 106:1, 47-48
Oracolo sull’età futura/Is 2:2-4/Mic 4:1-3
[[L’Antico Testamento nel Nuovo]]
Dio li creò maschio e femmina/Gn*1,27; Gn*5,2/Mt*19,4; Mc*10,6
I tuoi nemici sgabello dei tuoi piedi/Sal*110,1/Mt*22,44; Mc*12,36; Lc*20,42; At*2,34; 1 Cor*15,25; Eb*1,13
La vergine concepirà e partorirà un figlio/Is*7,14/Mt*1,23
Da Betlemme uscirà un capo/Mic*5,1; 2 Sam*5,2/Mt*2,6
Dall’Egitto ho chiamato mio figlio/Os*11,1/Mt*2,15
Rachele piange i suoi figli/Ger*31,15/Mt*2,18
Voce di uno che grida nel deserto/Is*40,3/Mt*3,3; Mc*1,3; Lc*3,4; Gv*1,23
Ogni burrone sarà riempito/Is*40,4; Is*40,5/Lc*3,5; Lc*3,6
Non di solo pane vivrà l’uomo/Dt*8,3/Mt*4,4; Lc*4,4
Ai suoi angeli darà ordini a tuo riguardo/Sal*91,11; Sal*91,12/Mt*4,6; Lc*4,10; Lc*4,11
Non metterai alla prova il Signore Dio tuo/Dt*6,16/Mt*4,7; Lc*4,12
Adora il Signore Dio tuo e a lui solo rendi culto/Dt*6,13/Mt*4,10; Lc*4,8
Il popolo immerso nelle tenebre vide una grande luce/Is*8,23; Is*9,1/Mt*4,15; Mt*4,16
I miti avranno in eredità la terra/Sal*37,11/Mt*5,5
Non ucciderai/Es*20,13; Dt*5,17/Mt*5,21; Rm*13,9; Gc*2,11
Non commetterai adulterio/Es*20,14; Dt*5,18/Mt*5,27; Rm*13,9; Gc*2,11
Le dia l’atto di ripudio/Dt*24,1/Mt*5,31; Mt*19,7; Mc*10,4
Non giurerai il falso/Lv*19,12; Nm*30,3/Mt*5,33
Occhio per occhio/Es*21,24; Lv*24,20; Dt*19,21/Mt*5,38
Amerai il prossimo tuo come te stesso/Lv*19,18/Mt*5,43; Mt*19,19; Mt*22,39; Mc*12,31; Rm*13,9; Gal*5,14
Fate agli altri ciò che volete sia fatto a voi/Tb*4,15/Mt*7,12; Lc*6,31
Allontanatevi da me, voi tutti operatori di iniquità/Sal*6,9/Mt*7,23; Lc*13,27
Egli ha preso le nostre infermità/Is*53,4/Mt*8,17; 1 Pt*2,24
Misericordia io voglio e non sacrificio/Os*6,6/Mt*9,13; Mt*12,7
I nemici dell’uomo saranno quelli della sua casa/Mic*7,6/Mt*10,35; Mt*10,36; Lc*12,53
I ciechi vedono e i sordi odono/Is*35,5; Is*35,6; Is*61,1/Mt*11,5; Lc*7,22
Ecco, io mando il mio messaggero davanti a te/Ml*3,1/Mt*11,10; Mc*1,2; Lc*7,27
Fino agli inferi sarai precipitata/Is*14,13; Is*14,15/Mt*11,23; Lc*10,15
Troverete ristoro per la vostra vita/Ger*6,16/Mt*11,29
Davide mangiò i pani dell’offerta/1 Sam*21,7/Mt*12,3; Mt*12,4; Mc*2,25; Mc*2,26; Lc*6,3; Lc*6,4
Ecco il mio servo, che io ho scelto/Is*42,1; Is*42,2; Is*42,3; Is*42,4/Mt*12,18; Mt*12,19; Mt*12,20; Mt*12,21
Tre giorni e tre notti nel ventre del pesce/Gio*2,1/Mt*12,40
Udrete, sì, ma non comprenderete/Is*6,9; Is*6,10/Mt*13,14; Mt*13,15; Mc*4,12; Lc*8,10; At*28,26; At*28,27
Aprirò la mia bocca con parabole/Sal*78,2/Mt*13,35
Onora tuo padre e tua madre/Es*20,12; Dt*5,16/Mt*15,4; Mt*19,19; Mc*7,10; Ef*6,2; Ef*6,3
Chi maledice il padre o la madre sia messo a morte/Es*21,17; Lv*20,9/Mt*15,4; Mc*7,10
Questo popolo mi onora con le labbra/Is*29,13/Mt*15,8; Mt*15,9; Mc*7,6; Mc*7,7
Renderà a ciascuno secondo le sue opere/Sal*62,13; Pro*24,12/Mt*16,27; Rm*2,6; Ap*22,12
Prima deve venire Elia/Ml*3,23; Ml*3,24/Mt*17,10; Mt*17,11; Mc*9,11; Mc*9,12
Il loro verme non muore/Is*66,24/Mc*9,48
Sulla parola di due o tre testimoni/Dt*19,15/Mt*18,16; 2 Cor*13,1; 1 Tm*5,19
I due saranno una carne sola/Gn*2,24/Mt*19,5; Mc*10,7; Mc*10,8; 1 Cor*6,16; Ef*5,31
I comandamenti della seconda tavola/Dt*5,16; Dt*5,17; Dt*5,18; Dt*5,19; Dt*5,20/Mt*19,18; Mt*19,19; Mc*10,19; Lc*18,20
Ecco, a te viene il tuo re, seduto su un asino/Zc*9,9; Is*62,11/Mt*21,5; Gv*12,15
Benedetto colui che viene nel nome del Signore/Sal*118,25; Sal*118,26/Mt*21,9; Mt*23,39; Mc*11,9; Lc*13,35; Lc*19,38; Gv*12,13
La mia casa sarà chiamata casa di preghiera/Is*56,7; Ger*7,11/Mt*21,13; Mc*11,17; Lc*19,46
Dalla bocca di bambini e di lattanti/Sal*8,3/Mt*21,16
Un uomo piantò una vigna/Is*5,1; Is*5,2/Mt*21,33; Mc*12,1; Lc*20,9
La pietra che i costruttori hanno scartato/Sal*118,22; Sal*118,23/Mt*21,42; Mc*12,10; Mc*12,11; Lc*20,17
La pietra scartata è diventata pietra d’angolo/Sal*118,22/At*4,11; 1 Pt*2,7
Susciti una discendenza al proprio fratello/Dt*25,5/Mt*22,24; Mc*12,19; Lc*20,28
Io sono il Dio di Abramo, di Isacco e di Giacobbe/Es*3,6/Mt*22,32; Mc*12,26; Lc*20,37; At*7,32
Amerai il Signore tuo Dio con tutto il tuo cuore/Dt*6,4; Dt*6,5/Mt*22,37; Mc*12,29; Mc*12,30; Lc*10,27
L’abominio della devastazione/Dn*9,27; Dn*11,31; Dn*12,11/Mt*24,15; Mc*13,14
Il sole si oscurerà/Is*13,10; Is*34,4/Mt*24,29; Mc*13,24; Mc*13,25
Il Figlio dell’uomo che viene sulle nubi/Dn*7,13/Mt*24,30; Mt*26,64; Mc*13,26; Mc*14,62; Lc*21,27; Ap*1,7
Il sangue dell’alleanza/Es*24,8/Mt*26,28; Mc*14,24; Eb*9,20
Percuoterò il pastore/Zc*13,7/Mt*26,31; Mc*14,27
È stato annoverato tra gli empi/Is*53,12/Lc*22,37
Trenta monete d’argento/Zc*11,12; Zc*11,13/Mt*27,9; Mt*27,10
Si sono divise le mie vesti/Sal*22,19/Mt*27,35; Mc*15,24; Lc*23,34; Gv*19,24
Scuotono il capo/Sal*22,8; Sal*109,25/Mt*27,39; Mc*15,29
Ha confidato in Dio, lo liberi lui/Sal*22,9; Sap*2,18/Mt*27,43
Dio mio, Dio mio, perché mi hai abbandonato/Sal*22,2/Mt*27,46; Mc*15,34
Quando avevo sete mi hanno dato aceto/Sal*69,22/Mt*27,34; Mt*27,48; Mc*15,36; Gv*19,29
Monti, cadete su di noi/Os*10,8/Lc*23,30; Ap*6,16
Nelle tue mani affido il mio spirito/Sal*31,6/Lc*23,46
Ricondurrà il cuore dei padri verso i figli/Ml*3,24; Sir*48,10/Lc*1,17
Nulla è impossibile a Dio/Gn*18,14/Lc*1,37
Ogni maschio primogenito sarà sacro al Signore/Es*13,2; Es*13,12/Lc*2,23
Una coppia di tortore o due giovani colombi/Lv*12,8/Lc*2,24
Luce delle genti/Is*42,6; Is*49,6/Lc*2,32; At*13,47
Lo Spirito del Signore è sopra di me/Is*61,1; Is*61,2; Is*58,6/Lc*4,18; Lc*4,19
Lo zelo per la tua casa mi divorerà/Sal*69,10/Gv*2,17
Come Mosè innalzò il serpente/Nm*21,9/Gv*3,14
Diede loro da mangiare un pane dal cielo/Sal*78,24; Es*16,4; Ne*9,15/Gv*6,31
E tutti saranno istruiti da Dio/Is*54,13/Gv*6,45
La testimonianza di due persone è vera/Dt*17,6; Dt*19,15/Gv*8,17
Io ho detto: voi siete dèi/Sal*82,6/Gv*10,34
Signore, chi ha creduto alla nostra parola/Is*53,1/Gv*12,38; Rm*10,16
Ha reso ciechi i loro occhi/Is*6,10/Gv*12,40
Colui che mangia il mio pane ha alzato contro di me il suo calcagno/Sal*41,10/Gv*13,18
Mi hanno odiato senza ragione/Sal*35,19; Sal*69,5/Gv*15,25
Non gli sarà spezzato alcun osso/Es*12,46; Nm*9,12; Sal*34,21/Gv*19,36
Volgeranno lo sguardo a colui che hanno trafitto/Zc*12,10/Gv*19,37; Ap*1,7
Il suo incarico lo prenda un altro/Sal*69,26; Sal*109,8/At*1,20
Effonderò il mio Spirito sopra ogni persona/Gl*3,1; Gl*3,2; Gl*3,3; Gl*3,4/At*2,17; At*2,18; At*2,19; At*2,20
Chiunque invocherà il nome del Signore sarà salvato/Gl*3,5/At*2,21; Rm*10,13
Contemplavo sempre il Signore innanzi a me/Sal*16,8; Sal*16,9; Sal*16,10; Sal*16,11/At*2,25; At*2,26; At*2,27; At*2,28
Non permetterai che il tuo santo subisca la corruzione/Sal*16,10/At*2,31; At*13,35
Dio giurò di far sedere sul suo trono un suo discendente/Sal*132,11; 2 Sam*7,12/At*2,30
Dio farà sorgere un profeta pari a me/Dt*18,15; Dt*18,18/At*3,22; At*7,37
Chi non ascolterà quel profeta/Dt*18,19; Lv*23,29/At*3,23
Nella tua discendenza saranno benedette tutte le nazioni della terra/Gn*22,18; Gn*26,4/At*3,25
Tu hai creato il cielo, la terra e il mare/Es*20,11; Sal*146,6/At*4,24; At*14,15; Ap*14,7
Perché si agitarono le genti/Sal*2,1; Sal*2,2/At*4,25; At*4,26
Esci dalla tua terra e dalla tua parentela/Gn*12,1/At*7,3
La tua discendenza sarà straniera in terra altrui/Gn*15,13; Gn*15,14/At*7,6; At*7,7
Sorse un nuovo re che non conosceva Giuseppe/Es*1,8/At*7,18
Chi ti ha costituito capo e giudice sopra di noi/Es*2,14/At*7,27; At*7,28; At*7,35
Togliti i sandali, il luogo è suolo santo/Es*3,5/At*7,33
Ho visto l’afflizione del mio popolo/Es*3,7; Es*3,8; Es*3,10/At*7,34
Fa’ per noi degli dèi che camminino davanti a noi/Es*32,1; Es*32,23/At*7,40
Mi avete forse offerto vittime nel deserto/Am*5,25; Am*5,26; Am*5,27/At*7,42; At*7,43
Il cielo è il mio trono e la terra sgabello dei miei piedi/Is*66,1; Is*66,2/At*7,49; At*7,50
Come una pecora fu condotto al macello/Is*53,7; Is*53,8/At*8,32; At*8,33
Un uomo secondo il mio cuore/Sal*89,21; 1 Sam*13,14/At*13,22
Tu sei mio figlio, oggi ti ho generato/Sal*2,7/At*13,33; Eb*1,5; Eb*5,5
Le cose sante promesse a Davide, quelle degne di fede/Is*55,3/At*13,34
Guardate, beffardi, stupite/Ab*1,5/At*13,41
Ricostruirò la tenda di Davide, che era caduta/Am*9,11; Am*9,12/At*15,16; At*15,17
Non insulterai il capo del tuo popolo/Es*22,27/At*23,5
Il giusto per fede vivrà/Ab*2,4/Rm*1,17; Gal*3,11; Eb*10,38
Il nome di Dio è bestemmiato fra le genti/Is*52,5; Ez*36,20/Rm*2,24
Perché tu sia riconosciuto giusto nelle tue parole/Sal*51,6/Rm*3,4
Non c’è nessun giusto, nemmeno uno/Sal*14,1; Sal*14,2; Sal*14,3/Rm*3,10; Rm*3,11; Rm*3,12
La loro gola è un sepolcro spalancato/Sal*5,10; Sal*140,4/Rm*3,13
La loro bocca è piena di maledizione/Sal*10,7/Rm*3,14
I loro piedi corrono a versare sangue/Is*59,7; Is*59,8; Pro*1,16/Rm*3,15; Rm*3,16; Rm*3,17
Non c’è timore di Dio davanti ai loro occhi/Sal*36,2/Rm*3,18
Nessun vivente è giusto davanti a Dio/Sal*143,2/Rm*3,20; Gal*2,16
Abramo credette a Dio/Gn*15,6/Rm*4,3; Rm*4,22; Gal*3,6; Gc*2,23
Beati quelli le cui iniquità sono state perdonate/Sal*32,1; Sal*32,2/Rm*4,7; Rm*4,8
Ti ho costituito padre di molti popoli/Gn*17,5/Rm*4,17
Così sarà la tua discendenza/Gn*15,5/Rm*4,18
Non desiderare/Es*20,17; Dt*5,21/Rm*7,7; Rm*13,9
Per causa tua siamo messi a morte tutto il giorno/Sal*44,23/Rm*8,36
In Isacco ti sarà data una discendenza/Gn*21,12/Rm*9,7; Eb*11,18
Sara avrà un figlio/Gn*18,10/Rm*9,9
Il maggiore sarà sottomesso al minore/Gn*25,23/Rm*9,12
Ho amato Giacobbe e ho odiato Esaù/Ml*1,2; Ml*1,3/Rm*9,13
Avrò misericordia di chi vorrò averla/Es*33,19/Rm*9,15
Ti ho fatto sorgere per questo/Es*9,16/Rm*9,17
Dirà il vaso plasmato a colui che lo plasmò/Is*29,16; Is*45,9/Rm*9,20
Quelli che non erano mio popolo saranno figli di Dio/Os*2,25; Os*2,1/Rm*9,25; Rm*9,26; 1 Pt*2,10
Solo il resto sarà salvato/Is*10,22; Is*10,23/Rm*9,27; Rm*9,28
Se il Signore non ci avesse lasciato una discendenza/Is*1,9/Rm*9,29
Una pietra d’inciampo posta in Sion/Is*28,16; Is*8,14/Rm*9,33; Rm*10,11; 1 Pt*2,6; 1 Pt*2,8
Chi mette in pratica queste cose vivrà per esse/Lv*18,5/Rm*10,5; Gal*3,12
Vicino a te è la parola/Dt*30,12; Dt*30,13; Dt*30,14/Rm*10,6; Rm*10,7; Rm*10,8
Quanto sono belli i piedi di coloro che recano un lieto annuncio/Is*52,7; Na*2,1/Rm*10,15
Per tutta la terra è corsa la loro voce/Sal*19,5/Rm*10,18
Vi renderò gelosi di gente che non è nazione/Dt*32,21/Rm*10,19
Sono stato trovato da quelli che non mi cercavano/Is*65,1; Is*65,2/Rm*10,20; Rm*10,21
Signore, hanno ucciso i tuoi profeti/1 Re*19,10; 1 Re*19,18/Rm*11,3; Rm*11,4
Dio diede loro uno spirito di torpore/Dt*29,3; Is*29,10/Rm*11,8
Diventi la loro mensa un laccio/Sal*69,23; Sal*69,24/Rm*11,9; Rm*11,10
Da Sion uscirà il liberatore/Is*59,20; Is*59,21; Is*27,9/Rm*11,26; Rm*11,27
Chi mai ha conosciuto il pensiero del Signore/Is*40,13/Rm*11,34; 1 Cor*2,16
Chi gli ha dato qualcosa per primo/Gb*41,3/Rm*11,35
Mia è la vendetta, io darò la retribuzione/Dt*32,35/Rm*12,19; Eb*10,30
Se il tuo nemico ha fame, dagli da mangiare/Pro*25,21; Pro*25,22/Rm*12,20
Ogni ginocchio si piegherà davanti a me/Is*45,23/Rm*14,11; Fil*2,10; Fil*2,11
Gli insulti di chi ti insulta sono ricaduti su di me/Sal*69,10/Rm*15,3
Ti loderò fra le genti/Sal*18,50; 2 Sam*22,50/Rm*15,9
Esultate, o nazioni, insieme al suo popolo/Dt*32,43/Rm*15,10
Lodate il Signore, nazioni tutte/Sal*117,1/Rm*15,11
Spunterà il rampollo di Iesse, che sorgerà a governare le nazioni/Is*11,10/Rm*15,12
Coloro ai quali non era stato annunciato lo vedranno/Is*52,15/Rm*15,21
Distruggerò la sapienza dei sapienti/Is*29,14/1 Cor*1,19
Chi si vanta, si vanti nel Signore/Ger*9,23/1 Cor*1,31; 2 Cor*10,17
Quelle cose che occhio non vide/Is*64,3/1 Cor*2,9
Egli prende i sapienti nella loro astuzia/Gb*5,13/1 Cor*3,19
Il Signore sa che i pensieri dei sapienti sono vani/Sal*94,11/1 Cor*3,20
Togliete il malvagio di mezzo a voi/Dt*17,7; Dt*22,24/1 Cor*5,13
Non metterai la museruola al bue/Dt*25,4/1 Cor*9,9; 1 Tm*5,18
Il popolo sedette a mangiare e a bere/Es*32,6/1 Cor*10,7
Del Signore è la terra/Sal*24,1/1 Cor*10,26
Parlerò a questo popolo in altre lingue/Is*28,11; Is*28,12/1 Cor*14,21
Tutto ha posto sotto i suoi piedi/Sal*8,7/1 Cor*15,27; Ef*1,22
Mangiamo e beviamo, perché domani moriremo/Is*22,13/1 Cor*15,32
Il primo uomo, Adamo, divenne un essere vivente/Gn*2,7/1 Cor*15,45
La morte è stata inghiottita nella vittoria/Is*25,8/1 Cor*15,54
Dov’è, o morte, il tuo pungiglione/Os*13,14/1 Cor*15,55
Rifulga la luce dalle tenebre/Gn*1,3/2 Cor*4,6
Ho creduto, perciò ho parlato/Sal*116,10/2 Cor*4,13
Al momento favorevole ti ho esaudito/Is*49,8/2 Cor*6,2
Abiterò in mezzo a loro e sarò il loro Dio/Lv*26,11; Lv*26,12; Ez*37,27/2 Cor*6,16
Uscite di mezzo a loro e separatevi/Is*52,11/2 Cor*6,17
Io sarò per voi un padre/2 Sam*7,14; 1 Cr*17,13/2 Cor*6,18; Eb*1,5
Colui che raccolse molto non abbondò/Es*16,18/2 Cor*8,15
Ha largheggiato, ha dato ai poveri/Sal*112,9/2 Cor*9,9
In te saranno benedette tutte le nazioni/Gn*12,3; Gn*18,18/Gal*3,8
Maledetto chi non rimane fedele alla legge/Dt*27,26/Gal*3,10
Maledetto chi è appeso al legno/Dt*21,23/Gal*3,13
Alla tua discendenza, cioè a Cristo/Gn*12,7; Gn*13,15; Gn*17,8/Gal*3,16
Rallégrati, sterile, tu che non partorisci/Is*54,1/Gal*4,27
Caccia via la schiava e suo figlio/Gn*21,10/Gal*4,30
Asceso in alto, ha portato con sé prigionieri/Sal*68,19/Ef*4,8
Dite ciascuno la verità al suo prossimo/Zc*8,16/Ef*4,25
Adiratevi, ma non peccate/Sal*4,5/Ef*4,26
Il Signore conosce quelli che sono suoi/Nm*16,5/2 Tm*2,19
Lo adorino tutti gli angeli di Dio/Dt*32,43; Sal*97,7/Eb*1,6
Egli fa i suoi angeli simili al vento/Sal*104,4/Eb*1,7
Il tuo trono, Dio, è per sempre/Sal*45,7; Sal*45,8/Eb*1,8; Eb*1,9
In principio tu, Signore, hai fondato la terra/Sal*102,26; Sal*102,27; Sal*102,28/Eb*1,10; Eb*1,11; Eb*1,12
Che cos’è l’uomo perché di lui ti ricordi/Sal*8,5; Sal*8,6; Sal*8,7/Eb*2,6; Eb*2,7; Eb*2,8
Annuncerò il tuo nome ai miei fratelli/Sal*22,23/Eb*2,12
Eccomi, io e i figli che Dio mi ha dato/Is*8,17; Is*8,18/Eb*2,13
Oggi, se udite la sua voce/Sal*95,7; Sal*95,8; Sal*95,9; Sal*95,10; Sal*95,11/Eb*3,7; Eb*3,8; Eb*3,9; Eb*3,10; Eb*3,11
Dio nel settimo giorno si riposò/Gn*2,2/Eb*4,4
Sacerdote per sempre secondo l’ordine di Melchìsedek/Sal*110,4/Eb*5,6; Eb*7,17; Eb*7,21
Ti benedirò con ogni benedizione e ti renderò molto numeroso/Gn*22,16; Gn*22,17/Eb*6,13; Eb*6,14
Melchìsedek, re di Salem/Gn*14,18; Gn*14,19; Gn*14,20/Eb*7,1; Eb*7,2
Fa’ ogni cosa secondo il modello/Es*25,40/Eb*8,5
Io concluderò un’alleanza nuova/Ger*31,31; Ger*31,32; Ger*31,33; Ger*31,34/Eb*8,8; Eb*8,9; Eb*8,10; Eb*8,11; Eb*8,12
Porrò le mie leggi nei loro cuori/Ger*31,33; Ger*31,34/Eb*10,16; Eb*10,17
Tu non hai voluto né sacrificio né offerta/Sal*40,7; Sal*40,8; Sal*40,9/Eb*10,5; Eb*10,6; Eb*10,7
Il Signore giudicherà il suo popolo/Dt*32,36; Sal*135,14/Eb*10,30
Colui che deve venire verrà e non tarderà/Ab*2,3/Eb*10,37
Enoc fu portato via/Gn*5,24/Eb*11,5
Giacobbe si prostrò appoggiandosi all’estremità del bastone/Gn*47,31/Eb*11,21
Non disprezzare la correzione del Signore/Pro*3,11; Pro*3,12/Eb*12,5; Eb*12,6
Camminate diritti con i vostri piedi/Is*35,3; Pro*4,26/Eb*12,12; Eb*12,13
Se anche una bestia tocca il monte/Es*19,12; Es*19,13/Eb*12,20
Sono spaventato e tremo/Dt*9,19/Eb*12,21
Ancora una volta scuoterò il cielo/Ag*2,6/Eb*12,26
Il nostro Dio è un fuoco divorante/Dt*4,24/Eb*12,29
Non ti lascerò e non ti abbandonerò/Dt*31,6; Gs*1,5/Eb*13,5
Il Signore è il mio aiuto/Sal*118,6/Eb*13,6
La legge regale/Lv*19,18/Gc*2,8
Abramo fu chiamato amico di Dio/Is*41,8; 2 Cr*20,7/Gc*2,23
Dio resiste ai superbi/Pro*3,34/Gc*4,6; 1 Pt*5,5
L’amore copre una moltitudine di peccati/Pro*10,12/Gc*5,20; 1 Pt*4,8
Sarete santi, perché io sono santo/Lv*11,44; Lv*11,45; Lv*19,2/1 Pt*1,16
Ogni carne è come l’erba/Is*40,6; Is*40,7; Is*40,8/1 Pt*1,24; 1 Pt*1,25
Stirpe eletta, sacerdozio regale/Es*19,6; Is*43,20; Is*43,21/1 Pt*2,9
Egli non commise peccato/Is*53,9/1 Pt*2,22
Dalle sue piaghe siete stati guariti/Is*53,5; Is*53,6/1 Pt*2,24; 1 Pt*2,25
Chi vuole amare la vita e vedere giorni felici/Sal*34,13; Sal*34,14; Sal*34,15; Sal*34,16; Sal*34,17/1 Pt*3,10; 1 Pt*3,11; 1 Pt*3,12
Non sgomentatevi per paura di loro/Is*8,12; Is*8,13/1 Pt*3,14; 1 Pt*3,15
Se il giusto a stento si salva/Pro*11,31/1 Pt*4,18
Il cane è tornato al suo vomito/Pro*26,11/2 Pt*2,22
Davanti al Signore un solo giorno è come mille anni/Sal*90,4/2 Pt*3,8
Nuovi cieli e una terra nuova/Is*65,17; Is*66,22/2 Pt*3,13; Ap*21,1
Un regno di sacerdoti/Es*19,6/Ap*1,6; Ap*5,10
Io sono il primo e l’ultimo/Is*44,6; Is*48,12/Ap*1,17; Ap*22,13
Le governerà con scettro di ferro/Sal*2,9/Ap*2,27; Ap*12,5; Ap*19,15
La chiave di Davide/Is*22,22/Ap*3,7
Santo, santo, santo il Signore/Is*6,3/Ap*4,8
Non avranno più fame/Is*49,10/Ap*7,16
Dio asciugherà ogni lacrima/Is*25,8/Ap*7,17; Ap*21,4
È caduta, è caduta Babilonia/Is*21,9/Ap*14,8; Ap*18,2
Tutte le genti verranno e si prostreranno davanti a te/Sal*86,9/Ap*15,4
Uscite da lei, popolo mio/Ger*51,45/Ap*18,4
La tenda di Dio con gli uomini/Ez*37,27; Lv*26,12/Ap*21,3
[[]]
[[Vangeli: Fatti principali]]
Annuncio della nascita di Giovanni Battista***1:5-22*
L’annunciazione***1:26-38*
Maria visita Elisabetta***1:39-56*
La nascita di Giovanni Battista***1:57-80*
La genealogia di Gesù*1:1-17**3:23-38*
La nascita di Gesù annunciata a Giuseppe*1:18-25***
La nascita di Gesù e i pastori***2:1-20*
La presentazione al tempio***2:21-38*
La visita dei Magi*2:1-12***
La fuga in Egitto e la strage degli innocenti*2:13-18***
Il ritorno a Nazaret*2:19-23**2:39-40*
Gesù dodicenne nel tempio***2:41-52*
La predicazione di Giovanni Battista*3:1-12*1:1-8*3:1-18*1:19-28
Il battesimo di Gesù*3:13-17*1:9-11*3:21-22*1:29-34
Le tentazioni di Gesù*4:1-11*1:12-13*4:1-13*
L’arresto di Giovanni Battista*4:12; 14:3-5*6:17-20*3:19-20*
L’inizio della predicazione in Galilea*4:12-17*1:14-15*4:14-15*4:1-3, 43-45
Gesù rifiutato a Nazaret*13:53-58*6:1-6*4:16-30*
La chiamata dei primi discepoli*4:18-22*1:16-20*5:1-11*1:35-51
La chiamata di Levi*9:9-13*2:13-17*5:27-32*
La scelta dei Dodici*10:1-4*3:13-19*6:12-16*
La morte di Giovanni Battista*14:1-2, 6-12*6:14-16, 21-29*9:7-9*
La confessione di Pietro*16:13-20*8:27-30*9:18-21*6:67-71
La trasfigurazione*17:1-9*9:2-10*9:28-36*
L’ingresso in Gerusalemme*21:1-11*11:1-11*19:28-40*12:12-19
La purificazione del tempio*21:12-17*11:15-19*19:45-48*2:13-22
Il complotto contro Gesù e il tradimento di Giuda*26:1-5, 14-16*14:1-2, 10-11*22:1-6*11:45-53
L’unzione di Betania*26:6-13*14:3-9**12:1-8
La preparazione della Pasqua*26:17-19*14:12-16*22:7-13*
La lavanda dei piedi****13:1-20
L’annuncio del tradimento*26:20-25*14:17-21*22:21-23*13:21-30
L’ultima cena*26:26-29*14:22-25*22:15-20*1 Cor 11:23-26
L’annuncio del rinnegamento di Pietro*26:31-35*14:27-31*22:31-34*13:36-38
Il Getsemani*26:36-46*14:32-42*22:39-46*
L’arresto di Gesù*26:47-56*14:43-52*22:47-53*18:1-12
Gesù davanti al sinedrio*26:57-68*14:53-65*22:54-55, 63-71*18:13-24
Il rinnegamento di Pietro*26:69-75*14:66-72*22:56-62*18:25-27
Gesù davanti a Pilato*27:1-2, 11-26*15:1-15*23:1-25*18:28-40; 19:4-16
Passione - Via della croce*27:32*15:21*23:26-32**
La crocifissione*27:33-44*15:22-32*23:33-43*19:17-27
La morte di Gesù*27:45-56*15:33-41*23:44-49*19:28-37
La sepoltura di Gesù*27:57-61*15:42-47*23:50-56*19:38-42
La tomba vuota*28:1-8*16:1-8*24:1-12*20:1-10
Le apparizioni di Cristo risorto*28:9-18*16:9-14*24:13-43*20:11-31; 21:1-23
Le ultime parole di Gesù*28:18-20*16:14-18*24:44-49**
L’ascensione**16:19-20*24:50-53*Atti 1:6-11
[[Vangeli: Insegnamenti]]
Le beatitudini*5:1-12**6:20-23*
Sale e luce*5:13-16*9:50; 4:21*14:34-35; 8:16*
Gesù e la Legge*5:17-20**16:16-17*
L’ira e la riconciliazione*5:21-26**12:57-59*
L’adulterio e il ripudio*5:27-32*9:43-48; 10:11-12*16:18*
I giuramenti*5:33-37***
L’amore per i nemici*5:38-48**6:27-36*
Elemosina, preghiera e digiuno*6:1-8, 16-18***
Il Padre nostro*6:9-15*11:25*11:1-4*
Il tesoro nel cielo*6:19-24**12:33-34; 11:34-36; 16:13*
Non preoccupatevi*6:25-34**12:22-32*
Non giudicate*7:1-5*4:24*6:37-42*
Chiedete, cercate, bussate*7:7-12**11:9-13; 6:31*
Le esigenze della sequela*8:18-22**9:57-62*
La questione del digiuno*9:14-17*2:18-22*5:33-39*
La missione dei Dodici*10:5-15*6:7-13*9:1-6; 10:1-12*
L’annuncio delle persecuzioni*10:16-25*13:9-13*21:12-19*15:18-21
La testimonianza di Gesù su Giovanni Battista*11:7-19**7:24-35*
Il ringraziamento di Gesù al Padre*11:25-30**10:21-22*
Signore del sabato*12:1-8*2:23-28*6:1-5*
Gesù e Beelzebùl*12:22-30*3:22-27*11:14-23*
Il segno di Giona*12:38-42*8:11-12*11:29-32*
I veri parenti di Gesù*12:46-50*3:31-35*8:19-21*
Il puro e l’impuro*15:1-20*7:1-23**
Il primo annuncio della Passione*16:21-23*8:31-33*9:22*
Le condizioni per seguire Gesù*16:24-28*8:34-38; 9:1*9:23-27*12:25-26
Chi è il più grande*18:1-5*9:33-37*9:46-48*
Il matrimonio e il ripudio*19:3-12*10:2-12**
Il giovane ricco*19:16-30*10:17-31*18:18-30; 13:30*
La grandezza nel servizio*20:20-28*10:35-45*22:24-27*
Il tributo a Cesare*22:15-22*12:13-17*20:20-26*
La questione della risurrezione*22:23-33*12:18-27*20:27-40*
Il grande comandamento*22:34-40*12:28-34*10:25-28*13:34-35
I segni della fine*24:3-14*13:3-13*21:7-19*
Il colloquio con Nicodemo****3:1-21
La samaritana****4:1-42
Il pane della vita****6:22-59
[[Vangeli: Parabole]]
Le due case*7:24-27**6:47-49*
La toppa nuova e il vino nuovo*9:16-17*2:21-22*5:36-39*
Il seminatore*13:1-9*4:1-9*8:4-8*
La spiegazione del seminatore*13:18-23*4:13-20*8:11-15*
La lampada sul candelabro*5:15*4:21-25*8:16-18*
La zizzania*13:24-30, 36-43***
Il seme che cresce da sé**4:26-29**
Il granello di senape*13:31-32*4:30-32*13:18-19*
Il lievito*13:33**13:20-21*
Il tesoro nascosto e la perla*13:44-46***
La rete*13:47-50***
La pecora smarrita*18:12-14**15:3-7*
Il servo spietato*18:23-35***
Gli operai nella vigna*20:1-16***
I due figli*21:28-32***
I vignaioli omicidi*21:33-46*12:1-12*20:9-19*
Il banchetto di nozze*22:1-14**14:15-24*
Il fico*24:32-35*13:28-31*21:29-33*
Il servo fedele*24:45-51**12:41-48*
Le dieci vergini*25:1-13***
I talenti*25:14-30**19:11-27*
Il buon samaritano***10:29-37*
L’amico importuno***11:5-8*
Il ricco stolto***12:13-21*
Il fico sterile***13:6-9*
La moneta perduta***15:8-10*
Il figlio prodigo***15:11-32*
L’amministratore disonesto***16:1-8*
Il ricco e Lazzaro***16:19-31*
Il fariseo e il pubblicano***18:9-14*
Il buon pastore****10:1-18
La vite e i tralci****15:1-8
[[Vangeli: Miracoli]]
Le nozze di Cana****2:1-11
La guarigione del servo del centurione*8:5-13**7:1-10*4:46-54
L’indemoniato nella sinagoga**1:21-28*4:31-37*
La guarigione della suocera di Pietro*8:14-15*1:29-31*4:38-39*
Molte guarigioni alla sera*8:16-17*1:32-34*4:40-41*
La pesca miracolosa***5:1-11*21:1-14
La guarigione di un lebbroso*8:1-4*1:40-45*5:12-16*
La guarigione di un paralitico*9:1-8*2:1-12*5:17-26*
L’uomo dalla mano inaridita*12:9-14*3:1-6*6:6-11*
Il figlio della vedova di Nain***7:11-17*
La tempesta sedata*8:23-27*4:35-41*8:22-25*
L’indemoniato di Gerasa*8:28-34*5:1-20*8:26-39*
La figlia di Giairo e l’emorroissa*9:18-26*5:21-43*8:40-56*
La guarigione di due ciechi*9:27-31***
La guarigione di un muto indemoniato*9:32-34**11:14*
La guarigione alla piscina di Betzatà****5:1-18
La moltiplicazione dei pani per cinquemila*14:13-21*6:30-44*9:10-17*6:1-15
Gesù cammina sulle acque*14:22-33*6:45-52**6:16-21
La figlia della donna cananea*15:21-28*7:24-30**
La guarigione di un sordomuto**7:31-37**
La moltiplicazione dei pani per quattromila*15:32-39*8:1-10**
Il cieco di Betsàida**8:22-26**
La guarigione di un ragazzo indemoniato*17:14-20*9:14-29*9:37-43*
La moneta nella bocca del pesce*17:24-27***
Il cieco nato****9:1-41
La guarigione della donna curva***13:10-17*
La guarigione di un idropico***14:1-6*
La risurrezione di Lazzaro****11:1-44
La guarigione dei dieci lebbrosi***17:11-19*
I ciechi di Gerico*20:29-34*10:46-52*18:35-43*
Il fico seccato*21:18-22*11:12-14, 20-25**
La guarigione dell’orecchio del servo***22:49-51*18:10-11
[[]]
[[Atti degli Apostoli]]
La vita della prima comunità cristiana/2:42-47/4:32-35/5:11-16
Paolo perseguita la Chiesa/9:1-2/22:1-5/26:2-11
La visione sulla via di Damasco/9:3-18/22:6-21/26:12-18
////</translation>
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
        <translation>Autorità/1
Vita eterna/2
Grazia/3
Luce - Tenebre/19
Spiriti (vedi Spirito ঘ)/13
Resto/6
Unzione/38
Immortalità - Morte/99
Elemosina/8
Miracolo - Meraviglie - Prodigi/9
Fuoco/10
Vite/11
Comandamento/12
Spirito - Spiriti/13
Spirituale/14
Adamo - Secondo Adamo/40
Abbà/16
Amen/17
Alleluia/18
Luce/19
Attesa/61
Benedizione/21
Meraviglie/9
Figlio di Dio/23
Eucaristia/24
Sposa/25
Korbàn/28
Passione/26
Vergine/27
Croce/29
Ora (l’ora di Gesù)/30
Perdono/31
Cherubini/32
Cristo - Messia/92
Anticristo/34
Gloria/35
Segno/36
Vita/37
Figlio di Davide/39
Secondo Adamo/40
Battesimo/75
Angelo/41
Corpo/42
Giustizia/43
Profeta/44
Nome/45
Guarigione/46
Santità/47
Prodigi/9
Circoncisione/49
Ade/50
Discesa agli inferi/51
Calice/52
Peccato/53
Pasqua/54
Padre/16
Ritorno-Seconda venuta/67
Risurrezione/57
Compimento/58
Immagine-Somiglianza/59
Vendetta/60
Speranza/61
Anziani/62
Signore/63
Timore del Signore/64
Ira di Dio/65
Servo del Signore/66
Giorno del Signore/67
Angelo del Signore/68
Deserto/69
Espiazione/70
Preghiera/71
Apostolo/72
Genealogia/73
Parola/74
Baal/76
Giudice/77
Legge/78
Umiltà/79
Anatema/80
Matrimonio/81
Coscienza/82
Fede/83
Adulterio/84
Amore/85
Lingue/86
Pani dell’offerta/87
Chiesa/88
Mediatore/89
Pentimento/90
Tempio/91
Messia/92
Sommo sacerdote/93
Carne/94
Capo/95
Figlio dell’uomo/96
Redenzione/97
Redentore/98
Morte/99
Pastore/100
Agnello/101
Sacrificio/102
Sacerdote/103
Sangue/104
Mistero/105
Re-Regno/106
Satana/107
Pace/108
Castigo - Ira di Dio/65
Puro-Impuro/111
Roccia/112
Verità/113
Alleanza/114
Arca dell’alleanza/115
Sabato/109
Perfezione/58
Creazione/118
Vangelo/117
Cielo/119
Libertà-Liberazione/120
Cuore/121</translation>
    </message>
    <message id="mainWin.kBook">
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message id="mainWin.kChapter">
        <source>Chapter</source>
        <translation>Capitolo</translation>
    </message>
    <message id="mainWin.kVerse">
        <source>Verse</source>
        <translation>Versetto</translation>
    </message>
    <message id="mainWin.kFrom">
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message id="mainWin.kTo">
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message id="mainWin.kAllBooks">
        <source>All books</source>
        <translation>Tutti i libri</translation>
    </message>
    <message id="mainWin.kOT">
        <source>Old Testament</source>
        <translation>Antico Testamento</translation>
    </message>
    <message id="mainWin.kNT">
        <source>New Testament</source>
        <translation>Nuovo Testamento</translation>
    </message>
    <message id="mainWin.kSelBooks">
        <source>Selected books: </source>
        <translation>Libri selezionati: </translation>
    </message>
    <message id="mainWin.kRef">
        <source>Ref.</source>
        <translation>Rif.</translation>
    </message>
    <message id="mainWin.kOccur">
        <source> verses</source>
        <translation> versetti</translation>
    </message>
    <message id="mainWin.kOccurOne">
        <source> verse</source>
        <translation> versetto</translation>
    </message>
    <message id="mainWin.kText">
        <source>Selected Verse</source>
        <translation>Versetto selezionato</translation>
    </message>
    <message id="mainWin.kNotes">
        <source>Critical Apparatus</source>
        <translation>Apparato critico</translation>
    </message>
    <message id="mainWin.kCntrClick">
        <source>(right-click, or equivalent, ‘Apparatus’ text for options)</source>
        <translation>(clic destro o simile su «Apparato critico» per le opzioni)</translation>
    </message>
    <message id="mainWin.KRefs">
        <source>Related texts</source>
        <translation>Testi correlati</translation>
    </message>
    <message id="mainWin.kShowNotes">
        <source>Biblical notes</source>
        <translation>Note bibliche</translation>
    </message>
    <message id="mainWin.kShowTheoWords">
        <source>Theological words</source>
        <translation>Termini teologici</translation>
    </message>
    <message id="mainWin.kOriginalTxtExpl">
        <source>To view also the text of additional ancient versions (LXX, Targum etc.) go to Preferences &gt; Ancient Versions</source>
        <translation>Per visualizzare anche il testo di altre versioni antiche (LXX, Targum ecc.) vai a Preferenze &gt; Versioni antiche</translation>
    </message>
    <message id="mainWin.kSearch">
        <source>Search Ref.</source>
        <translation>Cerca rif.</translation>
    </message>
    <message id="mainWin.kEntireBook">
        <source>Entire book</source>
        <translation>Libro intero</translation>
    </message>
    <message id="mainWin.kRelatedMap">
        <source>Book-related map</source>
        <translation>Cartina del libro</translation>
    </message>
    <message id="mainWin.kCreateAudio">
        <source>Create Audio file</source>
        <translation>Crea file audio</translation>
    </message>
    <message id="mainWin.kCreateAudioExpl">
        <source>It creates audio file of the selected book.</source>
        <translation>Crea un file audio del libro selezionato.</translation>
    </message>
    <message id="mainWin.kSearchW">
        <source>Search Words</source>
        <translation>Cerca parole</translation>
    </message>
    <message id="mainWin.kAndOr">
        <source>Verses must contain all words</source>
        <translation>I versetti devono contenere tutte le parole</translation>
    </message>
    <message id="mainWin.kFilterContain">
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message id="mainWin.kFilterStart">
        <source>Starts With</source>
        <translation>Inizia con</translation>
    </message>
    <message id="mainWin.kFilterFull">
        <source>Full Word</source>
        <translation>Parola intera</translation>
    </message>
    <message id="mainWin.kPartSearch">
        <source>Partial Search</source>
        <translation>Ricerca parziale</translation>
    </message>
    <message id="mainWin.kFullSearch">
        <source>Full Search</source>
        <translation>Ricerca completa</translation>
    </message>
    <message id="mainWin.kFew">
        <source>Similar passages </source>
        <translation>Passi simili </translation>
    </message>
    <message id="mainWin.kAll">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="mainWin.kOtherVers">
        <source>Other versions (LXX, Jerome…)</source>
        <translation>Altre versioni (LXX, Girolamo…)</translation>
    </message>
    <message id="mainWin.kSetConc">
        <source>Compile</source>
        <translation>Compila</translation>
    </message>
    <message id="mainWin.kSelFromList">
        <source>Compile a concordance of the selected rows.</source>
        <translation>Compila una concordanza delle righe selezionate.</translation>
    </message>
    <message id="mainWin.kOutput">
        <source>Output options</source>
        <translation>Opzioni di output</translation>
    </message>
    <message id="mainWin.kRefOnly">
        <source>References only</source>
        <translation>Solo riferimenti</translation>
    </message>
    <message id="mainWin.kRefTxt">
        <source>References &amp;&amp; Text</source>
        <translation>Riferimenti &amp;&amp; testo</translation>
    </message>
    <message id="mainWin.kBanglaOutput">
        <source>Always Bangla</source>
        <translation>Sempre in bengalese</translation>
    </message>
    <message id="mainWin.kOutputExpl">
        <source>(multi concord. only)</source>
        <translation>(solo concord. multipla)</translation>
    </message>
    <message id="mainWin.kRefTxtShort">
        <source>Shorten text</source>
        <translation>Abbrevia il testo</translation>
    </message>
    <message id="mainWin.kWordsBefore">
        <source>Words before:</source>
        <translation>Parole prima:</translation>
    </message>
    <message id="mainWin.kAfter">
        <source>after:</source>
        <translation>dopo:</translation>
    </message>
    <message id="mainWin.kLooseConc">
        <source>Changing interface (‘View’ menu) the list of concordances (below, right) will be reset to zero.</source>
        <translation>Cambiando interfaccia (menu «Visualizza») l’elenco delle concordanze (in basso a destra) verrà azzerato.</translation>
    </message>
    <message id="mainWin.kIntro">
        <source>Introduction to the books</source>
        <translation>Introduzioni ai libri</translation>
    </message>
    <message id="mainWin.kIntroUser">
        <source>User’s introductions</source>
        <translation>Introduzioni dell’utente</translation>
    </message>
    <message id="mainWin.kBiblNotes">
        <source>Biblical notes</source>
        <translation>Note bibliche</translation>
    </message>
    <message id="mainWin.kBiblNotesUser">
        <source>User’s biblical notes</source>
        <translation>Note bibliche dell’utente</translation>
    </message>
    <message id="mainWin.kTheo">
        <source>Theological terms</source>
        <translation>Termini teologici</translation>
    </message>
    <message id="mainWin.kTheoUser">
        <source>User’s theological terms</source>
        <translation>Termini teologici dell’utente</translation>
    </message>
    <message id="mainWin.kCreateUser">
        <source>Create your own Introductions, Biblical notes and Theological Terms selecting the relevant menu in the Utility menu.</source>
        <translation>Crea le tue introduzioni, note bibliche e termini teologici scegliendo la voce corrispondente nel menu Strumenti.</translation>
    </message>
    <message id="mainWin.kShow">
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message id="mainWin.kShortLXX">
        <source>LXX </source>
        <translation>LXX </translation>
    </message>
    <message id="mainWin.kShortOnkelos">
        <source>Targum Onkelos </source>
        <translation>Targum Onkelos </translation>
    </message>
    <message id="mainWin.kShortNeophiti">
        <source>Targum Neophiti </source>
        <translation>Targum Neophiti </translation>
    </message>
    <message id="mainWin.kShortJonathan">
        <source>Targum Jonathan </source>
        <translation>Targum Jonathan </translation>
    </message>
    <message id="mainWin.kTargum">
        <source>[Targum </source>
        <translation>[Targum </translation>
    </message>
    <message id="mainWin.kShortVulgata">
        <source>Jerome </source>
        <translation>Girolamo </translation>
    </message>
    <message id="mainWin.kShortPeshitta">
        <source>Peshitta </source>
        <translation>Peshitta </translation>
    </message>
    <message id="mainWin.kLookupBibleHube">
        <source> in Bible Hub</source>
        <translation> su Bible Hub</translation>
    </message>
    <message id="mainWin.kPerseus">
        <source> in Greek Dict.</source>
        <translation> nel diz. greco</translation>
    </message>
    <message id="mainWin.kPerseusLatin">
        <source> in Latin Dict.</source>
        <translation> nel diz. latino</translation>
    </message>
    <message id="mainWin.kTot">
        <source>Tot: </source>
        <translation>Totale: </translation>
    </message>
    <message id="mainWin.kNotFound">
        <source>Invalid reference.</source>
        <translation>Riferimento non valido.</translation>
    </message>
    <message id="mainWin.kNoMsg">
        <source>There isn’t yet any theological word entered by the user.</source>
        <translation>Non c’è ancora alcun termine teologico inserito dall’utente.</translation>
    </message>
    <message id="mainWin.kNoMsgExpl">
        <source>You create a new entry selecting the Utilities &gt; Theological Terms Editor menu.</source>
        <translation>Per creare una nuova voce, scegli il menu Strumenti &gt; Editor dei termini teologici.</translation>
    </message>
    <message id="mainWin.kNoTheo">
        <source>There isn’t any user-created theological term to export.</source>
        <translation>Non c’è alcun termine teologico creato dall’utente da esportare.</translation>
    </message>
    <message id="mainWin.kNoNotes">
        <source>There isn’t any user-created note to export.</source>
        <translation>Non c’è alcuna nota creata dall’utente da esportare.</translation>
    </message>
    <message id="mainWin.kNoNoteExpl">
        <source>You create a new biblical note selecting the Utilities &gt; Biblical Notes Editor menu.</source>
        <translation>Per creare una nuova nota biblica, scegli il menu Strumenti &gt; Editor delle note bibliche.</translation>
    </message>
    <message id="mainWin.kNoIntros">
        <source>There isn’t any user-created Introduction to export.</source>
        <translation>Non c’è alcuna introduzione creata dall’utente da esportare.</translation>
    </message>
    <message id="mainWin.kNoIntrosExpl">
        <source>You create a new Introduction selecting the Utilities &gt; Introductions Editor menu.</source>
        <translation>Per creare una nuova introduzione, scegli il menu Strumenti &gt; Editor delle introduzioni.</translation>
    </message>
    <message id="mainWin.kNoImport">
        <source>There isn’t any new data to be imported.</source>
        <translation>Non ci sono nuovi dati da importare.</translation>
    </message>
    <message id="mainWin.kAtLeastThree">
        <source>A word must consist of at least three characters.</source>
        <translation>Una parola deve essere composta da almeno tre caratteri.</translation>
    </message>
    <message id="mainWin.kCloseConcWin">
        <source>Please close the Concordance window before starting a new concordance.</source>
        <translation>Chiudi la finestra della concordanza prima di avviarne una nuova.</translation>
    </message>
    <message id="mainWin.kCloseConcWinTwo">
        <source>Please close the Concordance window before switching to another pane.</source>
        <translation>Chiudi la finestra della concordanza prima di passare a un altro riquadro.</translation>
    </message>
    <message id="mainWin.kNoWindows">
        <source>This function is not available on Windows systems.</source>
        <translation>Questa funzione non è disponibile sui sistemi Windows.</translation>
    </message>
    <message id="mainWin.kWelcomeWin">
        <source>Welcome!&#13;If you do not feel comfortable with the English language, select ‘Bangla Interface’ in the View menu.</source>
        <translation>Benvenuto!&#13;Se non ti trovi a tuo agio con la lingua italiana, scegli «Interfaccia bengalese» nel menu Visualizza.</translation>
    </message>
    <message id="mainWin.kSelImp">
        <source>Select the file to be imported.</source>
        <translation>Seleziona il file da importare.</translation>
    </message>
    <message id="mainWin.kWelcomeAll">
        <source>Versilo LB - DazorOvidiruv</source>
        <translation>Versilo LB - DazorOvidiruv</translation>
    </message>
    <message id="mainWin.kLoadingDB">
        <source>Loading Lanthorn Bible Database…</source>
        <translation>Caricamento del database della Lanthorn Bible…</translation>
    </message>
    <message id="mainWin.kAlphaHelp">
        <source>Either type Bangla words/sentences and press Return/Enter, or click the ‘alphabet’ icon.</source>
        <translation>Digita parole o frasi in bengalese e premi Invio, oppure fai clic sull’icona «alfabeto».</translation>
    </message>
    <message id="mainWin.kAlphaConcHelp">
        <source>Either type Bangla words and press Return/Enter, or click the ‘alphabet’ icon.</source>
        <translation>Digita parole in bengalese e premi Invio, oppure fai clic sull’icona «alfabeto».</translation>
    </message>
    <message id="mainWin.kLatinForbidden">
        <source>Use a Bangla Unicode keyboard-layout.</source>
        <translation>Usa un layout di tastiera Unicode bengalese.</translation>
    </message>
    <message id="mainWin.kPunctuationForbidden">
        <source>Punctuation marks not allowed.</source>
        <translation>Segni di punteggiatura non consentiti.</translation>
    </message>
    <message id="mainWin.kClickIntro">
        <source>Select the Utilities &gt; Introductions Editor menu to create your own introduction to </source>
        <translation>Scegli il menu Strumenti &gt; Editor delle introduzioni per creare una tua introduzione a </translation>
    </message>
    <message id="mainWin.kNoUserEntries">
        <source>The user database could not be opened, so your own introductions, biblical notes and theological terms cannot be shown.</source>
        <translation>Non è stato possibile aprire il database dell’utente: le tue introduzioni, note bibliche e termini teologici non possono essere mostrati.</translation>
    </message>
    <message id="mainWin.kSynMsg">
        <source>In biblical studies, ‘Parallels’ refer to passages in a certain book that show considerable similarity to passages in the same book or in other books of the Bible; as such their number is rather considerable.&#13;• The first and second choices in the pane (OT: …) show only parallels that consist of more than a couple of verses. They are useful to study how a certain narration differs from a parallel narration; in fact, differences in parallel narrations usually point to different theological emphasis. For instance, the account of the death of Saul in the book of Samuel and in the book of Chronicles may seem more or less identical, yet you will notice that Chronicles offers a theological explanation for Saul’s death of which the book of Samuel says nothing.&#13;• Viewing ‘Old Testament in the New’, apart from statistical interests, you will be able to notice also how a Hebrew verse of the Old Testament was transmitted in the Greek version of the New Testament (that relied on the Greek Septuagint). For instance, Isaiah 7:14 speaks of a young woman, while the Gospel speaks of a virgin.&#13;• When one of the ‘Gospels’ menu-items is selected and the ‘All’ button too is selected, you will be able to view not only parallel passages, but also a greater selection of facts, parables etc. that do not have parallels in other Gospels.</source>
        <translation>Negli studi biblici, i «paralleli» sono passi di un libro che presentano una notevole somiglianza con passi dello stesso libro o di altri libri della Bibbia; il loro numero è perciò piuttosto considerevole.&#13;• La prima e la seconda scelta del riquadro (AT: …) mostrano solo i paralleli che comprendono più di un paio di versetti. Sono utili per studiare in che cosa un racconto differisce da un racconto parallelo; infatti le differenze tra racconti paralleli indicano di solito accentuazioni teologiche diverse. Per esempio, il racconto della morte di Saul nel libro di Samuele e in quello delle Cronache può sembrare più o meno identico, eppure si noterà che le Cronache offrono una spiegazione teologica della morte di Saul, della quale il libro di Samuele non dice nulla.&#13;• Visualizzando «L’Antico Testamento nel Nuovo», oltre all’interesse statistico, si potrà notare anche come un versetto ebraico dell’Antico Testamento sia stato trasmesso nella versione greca del Nuovo Testamento (che si basava sulla versione greca dei Settanta). Per esempio, Isaia 7,14 parla di una giovane donna, mentre il Vangelo parla di una vergine.&#13;• Quando si sceglie una delle voci di menu «Vangeli» e si seleziona anche il pulsante «Tutti», si possono vedere non solo i passi paralleli, ma anche una scelta più ampia di fatti, parabole ecc. che non hanno paralleli negli altri Vangeli.</translation>
    </message>
    <message id="mainWin.kParalMsg">
        <source>The ‘Parallels’ pane offers a variety of similar passages in different books of the Bible. The main usefulness of this particular pane is that it allows to search for any other passages that did not turn up in the ‘Parallel’ pane.</source>
        <translation>Il riquadro «Paralleli» offre numerosi passi simili in diversi libri della Bibbia. L’utilità principale del presente riquadro è che permette di cercare qualsiasi altro passo che non compaia nel riquadro «Paralleli».</translation>
    </message>
    <message id="mainWin.kConcLongHelp">
        <source>• Manual concordance: add only one word in the text-field either typing it or clicking the ‘অ-হ’ icon. Clicking ‘Start’, the ‘Ref.’ box in the main window (bottom-left) will be populated by biblical references: after deleting possible unnecessary references pressing the Delete key, and selecting all or part of the list-content, click the ‘Compile’ button (top of the Ref. box).
• Multi concordance: add more than one word. Clicking ‘Start’, the concordance will appear in a new window for possible editing; it will be possible to save it as a text file.
• By default, the filter sets to ‘Starts With’, but you may decide to apply a different one.
• Check the ‘Always Bangla’ box when compiling a multi concordance you wish to have the output file in Bangla irrespective of the interface language.
• When the ‘References &amp; Text’ option is chosen, the output is always in Bangla.</source>
        <translation>• Concordanza manuale: inserisci una sola parola nel campo di testo, digitandola o facendo clic sull’icona «অ-হ». Facendo clic su «Avvia», il riquadro «Rif.» della finestra principale (in basso a sinistra) si riempirà di riferimenti biblici: dopo aver eliminato con il tasto Canc gli eventuali riferimenti superflui e aver selezionato tutto l’elenco o una sua parte, fai clic sul pulsante «Compila» (in cima al riquadro «Rif.»).
• Concordanza multipla: inserisci più di una parola. Facendo clic su «Avvia», la concordanza apparirà in una nuova finestra, dove potrà essere modificata; sarà possibile salvarla come file di testo.
• Per impostazione predefinita il filtro è «Inizia con», ma puoi sceglierne uno diverso.
• Seleziona la casella «Sempre in bengalese» quando compili una concordanza multipla e desideri il file di output in bengalese, indipendentemente dalla lingua dell’interfaccia.
• Quando si sceglie l’opzione «Riferimenti &amp; testo», l’output è sempre in bengalese.</translation>
    </message>
    <message id="Titbits.kFile">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="Titbits.kClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="Titbits.kSave">
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message id="Titbits.kImport">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="Titbits.kExport">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="Titbits.kImpIntro">
        <source>Introductions…</source>
        <translation>Introduzioni…</translation>
    </message>
    <message id="Titbits.kImpNotes">
        <source>Biblical Notes…</source>
        <translation>Note bibliche…</translation>
    </message>
    <message id="Titbits.kImpTheo">
        <source>Theological Terms…</source>
        <translation>Termini teologici…</translation>
    </message>
    <message id="Titbits.kFileQuit">
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message id="Titbits.kEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message id="Titbits.kCut">
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message id="Titbits.kCopy">
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message id="Titbits.kPaste">
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message id="Titbits.kEditClear">
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message id="Titbits.kSelAll">
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message id="Titbits.kCreateNote">
        <source>Create biblical note</source>
        <translation>Crea nota biblica</translation>
    </message>
    <message id="Titbits.kPrefs">
        <source>Options…</source>
        <translation>Preferenze…</translation>
    </message>
    <message id="Titbits.kFont">
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message id="Titbits.kBigger">
        <source>Bigger</source>
        <translation>Più grande</translation>
    </message>
    <message id="Titbits.kSmaller">
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message id="Titbits.kkMinus">
        <source>Cntl+shift+J</source>
        <translation>Cntl+shift+J</translation>
    </message>
    <message id="Titbits.kBold">
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message id="Titbits.kView">
        <source>View </source>
        <translation>Visualizza </translation>
    </message>
    <message id="Titbits.kBanglaInterf">
        <source>Bangla Interface</source>
        <translation>Interfaccia bengalese</translation>
    </message>
    <message id="Titbits.kDefault">
        <source>Default Interface</source>
        <translation>Interfaccia predefinita</translation>
    </message>
    <message id="Titbits.kHideBar">
        <source>Hide Toolbar</source>
        <translation>Nascondi barra degli strumenti</translation>
    </message>
    <message id="Titbits.kShowBar">
        <source>Show Toolbar</source>
        <translation>Mostra barra degli strumenti</translation>
    </message>
    <message id="Titbits.kUtility">
        <source>Utility</source>
        <translation>Strumenti</translation>
    </message>
    <message id="Titbits.kBooksName">
        <source>Books of the Bible</source>
        <translation>Libri della Bibbia</translation>
    </message>
    <message id="Titbits.kInserter">
        <source>Bangla Word List</source>
        <translation>Elenco parole bengalesi</translation>
    </message>
    <message id="Titbits.kAlphaShow">
        <source>Character Map</source>
        <translation>Mappa caratteri</translation>
    </message>
    <message id="Titbits.kIntroEditor">
        <source>Introductions Editor</source>
        <translation>Editor delle introduzioni</translation>
    </message>
    <message id="Titbits.kEditorNotes">
        <source>Biblical Notes Editor</source>
        <translation>Editor delle note bibliche</translation>
    </message>
    <message id="Titbits.kEditors">
        <source>Theological Terms Editor</source>
        <translation>Editor dei termini teologici</translation>
    </message>
    <message id="Titbits.kPict">
        <source>Maps &amp;&amp; Pictures</source>
        <translation>Cartine &amp;&amp; immagini</translation>
    </message>
    <message id="Titbits.kBibleVersions">
        <source>Ancient Versions</source>
        <translation>Versioni antiche</translation>
    </message>
    <message id="Titbits.kStatistics">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="Titbits.kHebrewMenu">
        <source>Sources &amp;&amp; Translation</source>
        <translation>Fonti &amp;&amp; traduzione</translation>
    </message>
    <message id="Titbits.kMonthsTitle">
        <source>Name of Months in the OT</source>
        <translation>Nomi dei mesi nell’AT</translation>
    </message>
    <message id="Titbits.kWindow">
        <source>Utilities</source>
        <translation>Strumenti</translation>
    </message>
    <message id="Titbits.kHelp">
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message id="Titbits.kAboutApp">
        <source>&amp;About Versilo LB</source>
        <translation>&amp;Informazioni su Versilo LB</translation>
    </message>
    <message id="Titbits.kCheckUp">
        <source>Check for &amp;Updates…</source>
        <translation>Verifica &amp;aggiornamenti…</translation>
    </message>
    <message id="Titbits.kSearchByRef">
        <source>Search by Reference</source>
        <translation>Cerca per riferimento</translation>
    </message>
    <message id="Titbits.kSearchByWord">
        <source>Search by Word(s)</source>
        <translation>Cerca per parole</translation>
    </message>
    <message id="Titbits.kSearchByTopics">
        <source>Search by Topics</source>
        <translation>Cerca per temi</translation>
    </message>
    <message id="Titbits.kSearchComp">
        <source>Search-Compare</source>
        <translation>Cerca e confronta</translation>
    </message>
    <message id="Titbits.kSynopsis">
        <source>Parallels</source>
        <translation>Paralleli</translation>
    </message>
    <message id="Titbits.kConc">
        <source>Concordance</source>
        <translation>Concordanza</translation>
    </message>
    <message id="Titbits.kOther">
        <source>Biblical Aids</source>
        <translation>Sussidi biblici</translation>
    </message>
    <message id="Titbits.kSpeechMenu">
        <source>Speech</source>
        <translation>Lettura ad alta voce</translation>
    </message>
    <message id="Titbits.kStartSpeech">
        <source>Start Reading</source>
        <translation>Avvia lettura</translation>
    </message>
    <message id="Titbits.kStopSpeech">
        <source>Stop Reading</source>
        <translation>Interrompi lettura</translation>
    </message>
    <message id="Titbits.kNoVoiceFound">
        <source>Error: voicesM.</source>
        <translation>Errore: nessuna voce per leggere il testo (voicesM.).</translation>
    </message>
    <message id="Titbits.kStartSpeechSave">
        <source></source>
        <translation>Salva la lettura in un file audio…</translation>
    </message>
    <message id="Titbits.kNoVoiceAv">
        <source>Voice not available</source>
        <translation>Voce non disponibile</translation>
    </message>
    <message id="Titbits.kNoSpeechEngine">
        <source>

Reading aloud is not available: no speech engine was found on this system.</source>
        <translation>

La lettura ad alta voce non è disponibile: su questo sistema non è stato trovato alcun motore di sintesi vocale.</translation>
    </message>
    <message id="Titbits.kInstallSpeechEngine">
        <source>No speech engine was found on this system, so nothing can be read aloud.

To read aloud, install the packages speech-dispatcher and speech-dispatcher-espeak-ng (for example: sudo apt install speech-dispatcher speech-dispatcher-espeak-ng), then start the program again.</source>
        <translation>Su questo sistema non è stato trovato alcun motore di sintesi vocale: non è possibile leggere ad alta voce.

Per la lettura ad alta voce installa i pacchetti speech-dispatcher e speech-dispatcher-espeak-ng (per esempio: sudo apt install speech-dispatcher speech-dispatcher-espeak-ng), poi riavvia il programma.</translation>
    </message>
    <message id="Titbits.kDaemonHostPort">
        <source>%1, port %2</source>
        <translation>%1, porta %2</translation>
    </message>
    <message id="Titbits.kDaemonSocket">
        <source>the socket %1</source>
        <translation>socket %1</translation>
    </message>
    <message id="Titbits.kNoDaemonAt">
        <source>

Reading aloud is not available: no speech daemon (speech-dispatcher) answers at the address set in SPEECHD_ADDRESS, %1.</source>
        <translation>

La lettura ad alta voce non è disponibile: nessun demone vocale (speech-dispatcher) risponde all'indirizzo impostato in SPEECHD_ADDRESS, %1.</translation>
    </message>
    <message id="Titbits.kNoDaemonAtBox">
        <source>No speech daemon (speech-dispatcher) answers at the address set in SPEECHD_ADDRESS, %1, so nothing can be read aloud.

Start the speech daemon there, or set SPEECHD_ADDRESS to the address where it listens.</source>
        <translation>Nessun demone vocale (speech-dispatcher) risponde all'indirizzo impostato in SPEECHD_ADDRESS, %1: non è possibile leggere ad alta voce.

Avvia lì il demone vocale, oppure imposta in SPEECHD_ADDRESS l'indirizzo su cui è in ascolto.</translation>
    </message>
    <message id="Titbits.kNoDaemonAtSocket">
        <source>

Reading aloud is not available: no speech daemon (speech-dispatcher) answers at the daemon's socket, %1; what listens there does not answer as the daemon does.</source>
        <translation>

La lettura ad alta voce non è disponibile: nessun demone vocale (speech-dispatcher) risponde al socket del demone, %1; ciò che vi è in ascolto non risponde come il demone.</translation>
    </message>
    <message id="Titbits.kNoDaemonAtSocketBox">
        <source>No speech daemon (speech-dispatcher) answers at the daemon's socket, %1, so nothing can be read aloud: what listens there does not answer as the daemon does.

End the program that listens there (or a speech daemon that no longer answers), then choose ‘Start Reading’ again.</source>
        <translation>Nessun demone vocale (speech-dispatcher) risponde al socket del demone, %1: non è possibile leggere ad alta voce, perché ciò che vi è in ascolto non risponde come il demone.

Chiudi il programma in ascolto lì (o un demone vocale che non risponde più), poi scegli di nuovo «Avvia lettura».</translation>
    </message>
    <message id="Titbits.kNotAnAddress">
        <source>

Reading aloud is not available: SPEECHD_ADDRESS is set to “%1”, which is not an address where a speech daemon can answer.</source>
        <translation>

La lettura ad alta voce non è disponibile: SPEECHD_ADDRESS vale “%1”, che non è un indirizzo a cui possa rispondere un demone vocale.</translation>
    </message>
    <message id="Titbits.kNotAnAddressBox">
        <source>SPEECHD_ADDRESS is set to “%1”, which is not an address where a speech daemon can answer, so nothing can be read aloud.

Set it to the speech daemon's address, in the form unix_socket:PATH or inet_socket:HOST:PORT (for example inet_socket:127.0.0.1:6560), or remove it.</source>
        <translation>SPEECHD_ADDRESS vale “%1”, che non è un indirizzo a cui possa rispondere un demone vocale: non è possibile leggere ad alta voce.

Impostala sull'indirizzo del demone vocale, nella forma unix_socket:PATH o inet_socket:HOST:PORT (per esempio inet_socket:127.0.0.1:6560), oppure rimuovila.</translation>
    </message>
    <message id="Titbits.kNoVoiceFor">
        <source>

No voice is installed for: </source>
        <translation>

Nessuna voce installata per: </translation>
    </message>
    <message id="Titbits.kScriptBangla">
        <source>Bangla</source>
        <translation>bengalese</translation>
    </message>
    <message id="Titbits.kScriptGreek">
        <source>Greek</source>
        <translation>greco</translation>
    </message>
    <message id="Titbits.kScriptHebrew">
        <source>Hebrew</source>
        <translation>ebraico</translation>
    </message>
    <message id="Titbits.kScriptLatin">
        <source>Latin</source>
        <translation>latino</translation>
    </message>
    <message id="Titbits.kInserterHebrew">
        <source>Hebrew Word List</source>
        <translation>Elenco parole ebraiche</translation>
    </message>
    <message id="Titbits.kInserterGreek">
        <source>Greek Word List</source>
        <translation>Elenco parole greche</translation>
    </message>
    <message id="Titbits.kInserterAramaic">
        <source>Aramaic Word List</source>
        <translation>Elenco parole aramaiche</translation>
    </message>
    <message id="Titbits.kInserterLatin">
        <source>Latin Word List</source>
        <translation>Elenco parole latine</translation>
    </message>
    <message id="Titbits.kInserterSyriac">
        <source>Syriac Word List</source>
        <translation>Elenco parole siriache</translation>
    </message>
    <message id="Titbits.kGeneral">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="Titbits.kSpeech">
        <source>Text Reading</source>
        <translation>Lettura del testo</translation>
    </message>
    <message id="Titbits.kUpdates">
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="Titbits.kWritings">
        <source>Writings</source>
        <translation>Scritti</translation>
    </message>
    <message id="Titbits.kHebrewLan">
        <source> (Hebrew)</source>
        <translation> (Ebraico)</translation>
    </message>
    <message id="Titbits.kGreekLan">
        <source> (Greek)</source>
        <translation> (Greco)</translation>
    </message>
    <message id="Titbits.kLatinLan">
        <source> (Latin)</source>
        <translation> (Latino)</translation>
    </message>
    <message id="Titbits.kSyrianLan">
        <source> (Syriac)</source>
        <translation> (Siriaco)</translation>
    </message>
    <message id="Titbits.kStart">
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message id="Titbits.kBuildRefs">
        <source>Build references</source>
        <translation>Genera riferimenti</translation>
    </message>
    <message id="Titbits.kOpenRefs">
        <source>Show references</source>
        <translation>Mostra riferimenti</translation>
    </message>
    <message id="Titbits.kZoomTxt">
        <source>Zoom text</source>
        <translation>Ingrandisci testo</translation>
    </message>
    <message id="Titbits.kDelAll">
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message id="Titbits.kAlwaysTwo">
        <source>Entry in Bangla</source>
        <translation>Lemma in bengalese</translation>
    </message>
    <message id="Titbits.kShortNT">
        <source>New Test.</source>
        <translation>Nuovo Test.</translation>
    </message>
    <message id="Titbits.kOriginalTxt">
        <source>Original text </source>
        <translation>Testo originale </translation>
    </message>
    <message id="Titbits.kWrongRef">
        <source>The text for the selected reference could not be found.</source>
        <translation>Impossibile trovare il testo del riferimento selezionato.</translation>
    </message>
    <message id="Titbits.kWrongRefExpl">
        <source>Please check whether the Book’s abbreviated name is correct, and see if such book contains the requested chapter and verses.</source>
        <translation>Verifica che il nome abbreviato del libro sia corretto e che il libro contenga il capitolo e i versetti richiesti.</translation>
    </message>
    <message id="Titbits.kListCut">
        <source>The list was cut at 5,000 verses.</source>
        <translation>L’elenco è stato troncato a 5.000 versetti.</translation>
    </message>
    <message id="Titbits.kWrongRefTwo">
        <source>The selected reference is not correct.</source>
        <translation>Il riferimento selezionato non è corretto.</translation>
    </message>
    <message id="Titbits.kWrongRefTwoExpl">
        <source>Correct references are as follows: Jn 13:2-5, or Jn 14:2, 3, 6, or Jn 15:1-4, 7, 9.</source>
        <translation>I riferimenti corretti si scrivono così: Gv 13:2-5, oppure Gv 14:2, 3, 6, oppure Gv 15:1-4, 7, 9.</translation>
    </message>
    <message id="Titbits.kWrongBook">
        <source>The requested book could not be found.</source>
        <translation>Impossibile trovare il libro richiesto.</translation>
    </message>
    <message id="Titbits.kRefNotExist">
        <source> could not be found.</source>
        <translation>: testo non trovato.</translation>
    </message>
    <message id="Titbits.kRefNotExistExpl">
        <source>Check if the abbreviated name of the book, the chapter, and the verse really exist.</source>
        <translation>Verifica che il nome abbreviato del libro, il capitolo e il versetto esistano davvero.</translation>
    </message>
    <message id="Titbits.kNoRef">
        <source>There are no references to be built.</source>
        <translation>Non ci sono riferimenti da generare.</translation>
    </message>
    <message id="Titbits.kNoRefExpl">
        <source>Click the Help button to get the relevant explanation.</source>
        <translation>Fai clic sul pulsante Aiuto per ottenere la spiegazione relativa.</translation>
    </message>
    <message id="Titbits.kDeleteMsg">
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vuoi davvero eliminare gli elementi selezionati?</translation>
    </message>
    <message id="Titbits.kDeleteAllMsg">
        <source>Do you really want to delete all the item(s)?</source>
        <translation>Vuoi davvero eliminare tutti gli elementi?</translation>
    </message>
    <message id="Titbits.kDeleteExpl">
        <source>Beware! The process is irreversible.</source>
        <translation>Attenzione! L’operazione è irreversibile.</translation>
    </message>
    <message id="Titbits.kDeleteStr">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="Titbits.kAskModify">
        <source>Do you want to save the changes made to the present data?</source>
        <translation>Vuoi salvare le modifiche apportate ai dati attuali?</translation>
    </message>
    <message id="Titbits.kkSave">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="Titbits.kDontSave">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="Titbits.kCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="Titbits.kSelDest">
        <source>Select location where to export file.</source>
        <translation>Seleziona dove esportare il file.</translation>
    </message>
    <message id="Titbits.kVoiceUsageHelpGeneral">
        <source>Click the icon to bring up Text-reading options.

</source>
        <translation>Fai clic sull’icona per aprire le opzioni di lettura del testo.

</translation>
    </message>
    <message id="Titbits.kVoiceUsageHelp">
        <source>About text-reading: part or the whole of Hebrew, Aramaic, Greek, Latin and Bangla texts can be selected in the usual ways: double-click to select a word, and triple-click to select a paragraph.
Then, start text-reading either through the Edit &gt; ‘Speech’ menu, or right-clicking (or equivalent) anywhere in the selected text.
With no selection, no voice will be available.</source>
        <translation>Lettura del testo: i testi ebraici, aramaici, greci, latini e bengalesi si possono selezionare, in tutto o in parte, nei modi consueti: doppio clic per selezionare una parola, triplo clic per selezionare un paragrafo.
Poi avvia la lettura dal menu Modifica &gt; «Lettura ad alta voce» oppure facendo clic con il pulsante destro (o equivalente) in un punto qualsiasi del testo selezionato.
Senza una selezione, nessuna voce sarà disponibile.</translation>
    </message>
    <message id="Titbits.kMicrophoneHelpTag">
        <source>To make Hebrew, Greek etc. texts speakable, check the ‘</source>
        <translation>Per far leggere ad alta voce i testi ebraici, greci ecc., seleziona la casella «</translation>
    </message>
    <message id="Titbits.kMicrophoneTwoHelpTag">
        <source>’ box.</source>
        <translation>».</translation>
    </message>
    <message id="Titbits.kVoiceUsageVersion">
        <source>About text-reading: part or the whole of Hebrew, Aramaic, Greek, Latin and Bangla texts can be selected in the usual ways: double-click to select a word, triple-click to select a paragraph, ⌘A to select the whole text, manual selection to select a portion of text.
Then, start the process either through the Edit &gt; ‘Speech’ menu or right-clicking the text.
Whenever no text be selected, reading will start either from the beginning, or from the insertion point set with the mouse.</source>
        <translation>Lettura del testo: i testi ebraici, aramaici, greci, latini e bengalesi si possono selezionare, in tutto o in parte, nei modi consueti: doppio clic per selezionare una parola, triplo clic per selezionare un paragrafo, ⌘A per selezionare tutto il testo, selezione manuale per una porzione di testo.
Poi avvia la lettura dal menu Modifica &gt; «Lettura ad alta voce» oppure facendo clic con il pulsante destro sul testo.
Se non è selezionato alcun testo, la lettura partirà dall’inizio oppure dal punto di inserimento impostato con il mouse.</translation>
    </message>
    <message id="Titbits.kFirstRef">
        <source>The text-box below may contain references. References are easily detectable since they are blue-colored. To bring them up, click any of them; or, after right-clicking the text-box containing them, in the menu that will pop-up, select the group of references you wish to view.</source>
        <translation>Il riquadro di testo sottostante può contenere riferimenti, facilmente riconoscibili perché colorati in blu. Per visualizzarli, fai clic su uno di essi; oppure, dopo aver fatto clic con il pulsante destro nel riquadro che li contiene, scegli nel menu che compare il gruppo di riferimenti che desideri vedere.</translation>
    </message>
    <message id="Titbits.kFirstRefSecond">
        <source>Besides references, right-clicking anywhere in the field below you can also examine the whole verse in Bible Hub, while right-clicking one selected Greek or Latin word you can view its analysis in a Greek or Latin dictionary.</source>
        <translation>Oltre ai riferimenti, facendo clic con il pulsante destro in un punto qualsiasi del campo sottostante puoi anche esaminare l’intero versetto su Bible Hub; facendo clic con il pulsante destro su una parola greca o latina selezionata puoi vederne l’analisi in un dizionario greco o latino.</translation>
    </message>
    <message id="Titbits.kAlphaTag">
        <source>In the Character Map, select a Bangla Unicode font.</source>
        <translation>Nella Mappa caratteri, seleziona un font Unicode bengalese.</translation>
    </message>
    <message id="Titbits.kRefresh">
        <source>Resetting interface…</source>
        <translation>Reimpostazione dell’interfaccia…</translation>
    </message>
    <message id="mainWin.kOrvelsiteSoft">
        <source>https://en.wikipedia.org/wiki/Bible_software</source>
        <translation>https://en.wikipedia.org/wiki/Bible_software</translation>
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
        <translation>Il programma non può essere avviato da questa cartella. Reinstalla Versilo LB in una cartella il cui nome non contenga la cifra 1.</translation>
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
&lt;p&gt;L'app usa il testo, le introduzioni, le note ecc. di un campione fatto per le prove: il testo bengalese fornito con questa copia del programma non è la traduzione della Bibbia.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;L'Antico Testamento ebraico è la &lt;a href="https://hb.openscriptures.org"&gt;Open Scriptures Hebrew Bible&lt;/a&gt; (Codice di Leningrado di Westminster, pubblico dominio); il Nuovo Testamento greco è &lt;a href="https://sblgnt.com"&gt;The Greek New Testament: SBL Edition&lt;/a&gt; (© 2010 Society of Biblical Literature e Logos Bible Software, CC BY 4.0). Le altre versioni antiche sono brevi campioni: vedi la voce Fonti del menu Utilità.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;Caratteri: i caratteri &lt;a href="https://notofonts.github.io"&gt;Noto&lt;/a&gt; (SIL Open Font License). Le mappe, le immagini e le icone sono disegni del programma.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message id="winMessage.kWait">
        <source>Loading texts…</source>
        <translation>Caricamento dei testi…</translation>
    </message>
    <message id="mainWin.kPrefsNotSaved">
        <source>The settings could not be saved.</source>
        <translation>Non è stato possibile salvare le impostazioni.</translation>
    </message>
    <message id="mainWin.kPrefsKeptAs">
        <source>The damaged file was kept as “%1”.</source>
        <translation>Il file danneggiato è stato conservato come «%1».</translation>
    </message>
    <message id="mainWin.kPrefsReset">
        <source>The settings could not be read: every setting is back to its first-run value.</source>
        <translation>Non è stato possibile leggere le impostazioni: ogni impostazione è tornata al valore iniziale.</translation>
    </message>
    <message id="FileIO.kMissing">
        <source>The file “%1” is missing.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
    <message id="FileIO.kCannotOpen">
        <source>The file “%1” cannot be opened: %2.</source>
        <translation>Il file «%1» non può essere aperto: %2.</translation>
    </message>
    <message id="FileIO.kNotRegularRead">
        <source>The path “%1” leads to %2, not to a regular file, so it is not read.</source>
        <translation>Il percorso «%1» porta a %2, non a un file regolare, perciò non viene letto.</translation>
    </message>
    <message id="FileIO.kTooLarge">
        <source>The file “%1” has %2 bytes, more than the %3 it may have, so it is not read.</source>
        <translation>Il file «%1» ha %2 byte, più dei %3 che può avere, perciò non viene letto.</translation>
    </message>
    <message id="FileIO.kCannotRead">
        <source>The file “%1” cannot be read: %2.</source>
        <translation>Il file «%1» non può essere letto: %2.</translation>
    </message>
    <message id="FileIO.kNoFolder">
        <source>The file “%1” cannot be written: its folder could not be created.</source>
        <translation>Il file «%1» non può essere scritto: non è stato possibile crearne la cartella.</translation>
    </message>
    <message id="FileIO.kNotRegularWrite">
        <source>The path “%1” leads to %2, not to a regular file, so it is not replaced.</source>
        <translation>Il percorso «%1» porta a %2, non a un file regolare, perciò non viene sostituito.</translation>
    </message>
    <message id="FileIO.kCannotWrite">
        <source>The file “%1” cannot be written: %2.</source>
        <translation>Il file «%1» non può essere scritto: %2.</translation>
    </message>
    <message id="FileIO.kFolder">
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message id="FileIO.kNamedPipe">
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message id="FileIO.kDevice">
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message id="FileIO.kSocket">
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message id="FileIO.kSomethingElse">
        <source>something else</source>
        <translation>qualcos’altro</translation>
    </message>
    <message id="PrefsRecord.kEndsEarly">
        <source>The record ends early, at byte %1 of the %2 it needs.</source>
        <translation>Il record finisce prima del previsto, al byte %1 dei %2 che gli servono.</translation>
    </message>
    <message id="PrefsRecord.kNegativeTextCount">
        <source>The text length at byte %1 is negative.</source>
        <translation>La lunghezza del testo al byte %1 è negativa.</translation>
    </message>
    <message id="PrefsRecord.kVoicesDoNotFit">
        <source>The voice count at byte %1 does not fit the record.</source>
        <translation>Il numero delle voci al byte %1 non sta nel record.</translation>
    </message>
    <message id="PrefsRecord.kNoColour">
        <source>The colour text at byte %1 names no colour.</source>
        <translation>Il testo del colore al byte %1 non indica alcun colore.</translation>
    </message>
    <message id="PrefsRecord.kBytesLeftOver">
        <source>The record ends at byte %1, but the file goes on to byte %2.</source>
        <translation>Il record finisce al byte %1, ma il file prosegue fino al byte %2.</translation>
    </message>
    <message id="PrefsRecord.kNotKept">
        <source>The damaged file could not be kept as “%1”: %2.</source>
        <translation>Non è stato possibile conservare il file danneggiato come «%1»: %2.</translation>
    </message>
    <message id="DownloadWindow.kNotFound">
        <source>Upgrade file not found on the server.</source>
        <translation>File di aggiornamento non trovato sul server.</translation>
    </message>
    <message id="DownloadWindow.kHttpError">
        <source>An HTTP error occurred while retrieving the upgrade file.</source>
        <translation>Si è verificato un errore HTTP durante lo scaricamento del file di aggiornamento.</translation>
    </message>
    <message id="DownloadWindow.kNoFile">
        <source>Downloaded file doesn't exist. Try a different download location.</source>
        <translation>Il file scaricato non esiste. Prova un’altra posizione per lo scaricamento.</translation>
    </message>
    <message id="DownloadWindow.kNoFreeName">
        <source>every name it could take there is taken</source>
        <translation>tutti i nomi che potrebbe avere lì sono già presi</translation>
    </message>
    <message id="DownloadWindow.kNotPlainName">
        <source>“%1” is no plain file name</source>
        <translation>«%1» non è un semplice nome di file</translation>
    </message>
    <message id="WebConnection.kNoMarker">
        <source>Sorry, something went wrong.
Please tell developer (%1) that WebConnection got error 101.</source>
        <translation>Spiacenti, qualcosa è andato storto.
Per favore, comunica allo sviluppatore (%1) che WebConnection ha dato l’errore 101.</translation>
    </message>
    <message id="mainWin.kSynWrongContent">
        <source>Wrong content of Synopsis sources.</source>
        <translation>Contenuto errato delle fonti dei Paralleli.</translation>
    </message>
    <message id="ScriptureStore.kEndsAt">
        <source>The file “%1” ends at byte %2, where %3 (4 bytes) was expected.</source>
        <translation>Il file «%1» finisce al byte %2, dove ci si aspettava %3 (4 byte).</translation>
    </message>
    <message id="ScriptureStore.kFieldPastEnd">
        <source>Record %2 of the file “%1” gives %4 of %5 bytes at byte %3, but only %6 bytes remain.</source>
        <translation>Il record %2 del file «%1» indica al byte %3 %4 di %5 byte, ma ne restano solo %6.</translation>
    </message>
    <message id="ScriptureStore.kRecordCount">
        <source>the record count</source>
        <translation>il numero dei record</translation>
    </message>
    <message id="ScriptureStore.kKeyLength">
        <source>a key length</source>
        <translation>una lunghezza della chiave</translation>
    </message>
    <message id="ScriptureStore.kTextLength">
        <source>a text length</source>
        <translation>una lunghezza del testo</translation>
    </message>
    <message id="ScriptureStore.kCountPastEnd">
        <source>The file “%1” announces %2 records, which its remaining %3 bytes cannot hold.</source>
        <translation>Il file «%1» dichiara %2 record, che i %3 byte rimanenti non possono contenere.</translation>
    </message>
    <message id="ScriptureStore.kNotUtf8">
        <source>The file “%1” is no whole UTF-8 text: it is cut short or damaged.</source>
        <translation>Il file «%1» non è un testo UTF-8 completo: è troncato o danneggiato.</translation>
    </message>
    <message id="ScriptureStore.kNoRecords">
        <source>The file “%1” holds no records: it is cut short or damaged.</source>
        <translation>Il file «%1» non contiene alcun record: è troncato o danneggiato.</translation>
    </message>
    <message id="ScriptureStore.kKeyNotEnded">
        <source>The last record of the file “%1” has no end to its key: the file is cut short.</source>
        <translation>L’ultimo record del file «%1» non ha una fine della chiave: il file è troncato.</translation>
    </message>
    <message id="ScriptureStore.kNoLineEnd">
        <source>The last record of the file “%1” has no line end: the file is cut short.</source>
        <translation>L’ultimo record del file «%1» non ha un fine riga: il file è troncato.</translation>
    </message>
    <message id="ScriptureStore.kRecordsCounted">
        <source>The file “%1” holds %2 records instead of %3.</source>
        <translation>Il file «%1» contiene %2 record invece di %3.</translation>
    </message>
    <message id="ScriptureStore.kTooFewVerses">
        <source>The file “%1” holds %2 verses, but the last book begins at verse %3.</source>
        <translation>Il file «%1» contiene %2 versetti, ma l’ultimo libro inizia al versetto %3.</translation>
    </message>
    <message id="mainWin.kLoadFailed">
        <source>The Bible text could not be loaded.</source>
        <translation>Non è stato possibile caricare il testo della Bibbia.</translation>
    </message>
    <message id="mainWin.kLoadFailedIntros">
        <source>The introductions to the books could not be loaded.</source>
        <translation>Non è stato possibile caricare le introduzioni ai libri.</translation>
    </message>
    <message id="mainWin.kLoadFailedNotes">
        <source>The biblical notes could not be loaded.</source>
        <translation>Non è stato possibile caricare le note bibliche.</translation>
    </message>
    <message id="mainWin.kLoadFailedRefs">
        <source>The cross-references could not be loaded.</source>
        <translation>Non è stato possibile caricare i rimandi.</translation>
    </message>
    <message id="mainWin.kLoadFailedTheo">
        <source>The theological terms could not be loaded.</source>
        <translation>Non è stato possibile caricare i termini teologici.</translation>
    </message>
    <message id="refsHelpWin.introd">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="refsHelpWin.kRefsAbout">
        <source>References</source>
        <translation>Riferimenti</translation>
    </message>
    <message id="refsHelpWin.kExplFull">
        <source>• Introductions: create your own introductions to any biblical book. It will show up in the Biblical Aids pane of the main window.
• Biblical Notes: create your own commentary to any verse of the Bible. It will show up next to verses containing them.
• Theological Terms: create your own theological words. They will show up next to verses containing them.

• Introductions, notes and theological terms may be written in any language, even in mixed languages (for instance, inserting Hebrew, Greek etc. words in their special scripts).
• As for biblical references, click the ‘References’ button above.

• To send to somebody else your own introductions /biblical notes/theological terms, select File &gt; Export menu.
• To import into the application biblical introductions/notes/theological terms sent you by someone else, select File &gt; Import menu.</source>
        <translation>• Introduzioni: scrivi le tue introduzioni a qualsiasi libro biblico. Appariranno nel riquadro Sussidi biblici della finestra principale.
• Note bibliche: scrivi il tuo commento a qualsiasi versetto della Bibbia. Apparirà accanto ai versetti a cui si riferisce.
• Termini teologici: crea le tue voci teologiche. Appariranno accanto ai versetti che le contengono.

• Introduzioni, note e termini teologici possono essere scritti in qualsiasi lingua, anche mescolando più lingue (ad esempio inserendo parole ebraiche, greche ecc. nei rispettivi alfabeti).
• Per i riferimenti biblici, fai clic sul pulsante ‘Riferimenti’ qui sopra.

• Per inviare ad altri le tue introduzioni / note bibliche / termini teologici, seleziona il menu File &gt; Esporta.
• Per importare nell’applicazione introduzioni bibliche / note / termini teologici ricevuti da altri, seleziona il menu File &gt; Importa.</translation>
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
        <translation>Scrivendo le tue voci, potresti aver bisogno di aggiungere riferimenti a determinati libri della Bibbia. Seguendo queste istruzioni, i tuoi riferimenti saranno interattivi:
• Per essere validi, i riferimenti devono essere racchiusi tra parentesi e comprendere l’abbreviazione del libro, il capitolo e il versetto (o i versetti).
• Per inserire l’abbreviazione corretta del libro, seleziona Strumenti &gt; Libri della Bibbia e fai clic sull’abbreviazione desiderata (in inglese, in bengalese o in entrambe le lingue).
• Dopo l’abbreviazione del libro, scrivi il capitolo seguito da “:” e poi il versetto: (Gn 5:12). Per i libri senza capitoli, scrivi uno zero come capitolo: (Gd 0:5).
• Un riferimento può contenere più di un versetto: separa i versetti con una “,” (Gn 5:12, 17, 23): l’applicazione mostrerà soltanto i versetti 12, 17 e 23 del capitolo 5.
• Oppure puoi unire i versetti con un normale trattino (Gn 5:12-23): l’applicazione mostrerà il capitolo 5 dal versetto 12 al 23.
• Riferimenti diversi devono essere separati da un ‘;’: (Lv 5:6; 1 Re 5:7; Mt 12:14).
• Quando i riferimenti riguardano lo stesso libro, puoi scrivere il nome del libro una sola volta (Gn 5:12, 17, 23; 7:3-7).
• Sono ammessi anche riferimenti allo stesso libro che si estendono da un capitolo a un altro (Gn 5:23–7:11), cioè dal versetto 23 del capitolo 5 al versetto 11 del capitolo 7. Per inserire il trattino corretto tra il versetto e il capitolo, seleziona “Separatore di capitoli” nel menu “Inserisci…”.
• Se vuoi, puoi anche inserire i puntini di sospensione (cioè tre punti): Mt 10:15… (cioè il versetto 15 e i versetti seguenti fino alla fine del capitolo 10). I puntini di sospensione si possono inserire dal menu ‘Inserisci…’.

I riferimenti validi appariranno colorati in blu: per visualizzarli, fai doppio clic su uno di essi, oppure fai clic con il tasto destro e seleziona un riferimento dall’elenco che comparirà.</translation>
    </message>
    <message id="mainWin.kImportFailed">
        <source>This file cannot be imported. Nothing of it has been stored.</source>
        <translation>Questo file non può essere importato. Non ne è stato salvato nulla.</translation>
    </message>
    <message id="mainWin.kExportLeftOut">
        <source>These entries hold more than 1 MB of text, the most an entry may hold, and are left out of the export. Shorten them in the editor to export them:</source>
        <translation>Queste voci contengono più di 1 MB di testo, il massimo che una voce può contenere, e sono escluse dall’esportazione. Per esportarle, accorciale nell’editor:</translation>
    </message>
    <message id="mainWin.kNoDatabase">
        <source>The user database could not be opened: introductions, notes and theological terms cannot be imported, exported or edited in this session.</source>
        <translation>Non è stato possibile aprire il database dell’utente: in questa sessione non si possono importare, esportare né modificare introduzioni, note e termini teologici.</translation>
    </message>
    <message id="Controls.kApps">
        <source>More programs</source>
        <translation>Altri programmi</translation>
    </message>
    <message id="Controls.kBook">
        <source>E-book edition</source>
        <translation>Edizione e-book</translation>
    </message>
    <message id="Controls.kClearField">
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message id="Controls.kAdd">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="Controls.kRemove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="Controls.kChooseColor">
        <source>Choose a color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message id="UserDatabase.kErrorReport">
        <source>Database Error: %1

%2</source>
        <translation>Errore del database: %1

%2</translation>
    </message>
    <message id="UserDatabase.kCreationFailed">
        <source>Database Error

There was an error when creating the database.</source>
        <translation>Errore del database

Si è verificato un errore durante la creazione del database.</translation>
    </message>
    <message id="UserDatabase.kNotOpened">
        <source>The user database “%1” could not be opened.</source>
        <translation>Non è stato possibile aprire il database dell’utente “%1”.</translation>
    </message>
    <message id="UserDatabase.kDamaged">
        <source>The file is damaged: what SQLite's check found wrong in it is listed in the details. The file has been left as it was.</source>
        <translation>Il file è danneggiato: ciò che il controllo di SQLite vi ha trovato di errato è elencato nei dettagli. Il file è stato lasciato com’era.</translation>
    </message>
    <message id="UserDatabase.kReadOnly">
        <source>The user database “%1” is read-only: its entries are shown, but changes to them cannot be saved.</source>
        <translation>Il database dell’utente “%1” è di sola lettura: le sue voci vengono mostrate, ma le modifiche non possono essere salvate.</translation>
    </message>
    <message id="ExchangeFile.kCannotOpen">
        <source>The file cannot be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message id="ExchangeFile.kNotRegular">
        <source>This is not a regular file, so it is not read.</source>
        <translation>Questo non è un file regolare, perciò non viene letto.</translation>
    </message>
    <message id="ExchangeFile.kTooLarge">
        <source>The file is too large (%1 bytes).</source>
        <translation>Il file è troppo grande (%1 byte).</translation>
    </message>
    <message id="ExchangeFile.kCannotRead">
        <source>The file cannot be read: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message id="ExchangeFile.kShortHeader">
        <source>The file is shorter than its header (%1 bytes).</source>
        <translation>Il file è più corto della sua intestazione (%1 byte).</translation>
    </message>
    <message id="ExchangeFile.kCountBelow">
        <source>The index of its last record, %1, is below -1.</source>
        <translation>L’indice del suo ultimo record, %1, è inferiore a -1.</translation>
    </message>
    <message id="ExchangeFile.kCountTooLarge">
        <source>The file announces %1 record(s) but holds only %2 bytes after its header.</source>
        <translation>Il file dichiara %1 record, ma dopo l’intestazione contiene solo %2 byte.</translation>
    </message>
    <message id="ExchangeFile.kTrailingBytes">
        <source>The file holds %1 bytes after its last record.</source>
        <translation>Il file contiene %1 byte dopo il suo ultimo record.</translation>
    </message>
    <message id="ExchangeFile.kRecordProblem">
        <source>Record %1 of %2: %3</source>
        <translation>Record %1 di %2: %3</translation>
    </message>
    <message id="ExchangeFile.kEndsBeforeKeyLength">
        <source>the file ends before the key length.</source>
        <translation>il file finisce prima della lunghezza della chiave.</translation>
    </message>
    <message id="ExchangeFile.kKeyLengthNegative">
        <source>the key length %1 is negative.</source>
        <translation>la lunghezza della chiave, %1, è negativa.</translation>
    </message>
    <message id="ExchangeFile.kKeyLengthPastEnd">
        <source>the key length %1 is more than the %2 bytes that remain.</source>
        <translation>la lunghezza della chiave, %1, supera i %2 byte rimanenti.</translation>
    </message>
    <message id="ExchangeFile.kKeyNotUtf8">
        <source>the key is not UTF-8 text.</source>
        <translation>la chiave non è codificata in UTF-8.</translation>
    </message>
    <message id="ExchangeFile.kEndsBeforeTextLength">
        <source>the file ends before the text length.</source>
        <translation>il file finisce prima della lunghezza del testo.</translation>
    </message>
    <message id="ExchangeFile.kTextLengthNegative">
        <source>the text length %1 is negative.</source>
        <translation>la lunghezza del testo, %1, è negativa.</translation>
    </message>
    <message id="ExchangeFile.kTextLengthPastEnd">
        <source>the text length %1 is more than the %2 bytes that remain.</source>
        <translation>la lunghezza del testo, %1, supera i %2 byte rimanenti.</translation>
    </message>
    <message id="ExchangeFile.kTextOverBound">
        <source>the text of “%1” holds %2 bytes, more than the %3 bytes (1 MB) an entry may hold.</source>
        <translation>il testo di “%1” occupa %2 byte, più dei %3 byte (1 MB) che una voce può contenere.</translation>
    </message>
    <message id="ExchangeFile.kTextNotUtf8">
        <source>the text is not UTF-8 text.</source>
        <translation>il testo non è codificato in UTF-8.</translation>
    </message>
    <message id="ExchangeFile.kNoIntroNumber">
        <source>the key “%1” is no introduction number from 0 to 74.</source>
        <translation>la chiave “%1” non è un numero di introduzione da 0 a 74.</translation>
    </message>
    <message id="ExchangeFile.kNoVerseKey">
        <source>the key “%1” is not the key of a verse.</source>
        <translation>la chiave “%1” non è la chiave di un versetto.</translation>
    </message>
    <message id="ExchangeFile.kEmptyTerm">
        <source>the term is empty.</source>
        <translation>il termine è vuoto.</translation>
    </message>
    <message id="ExchangeFile.kKeyTooLong">
        <source>The key “%1…” is longer than %2 bytes.</source>
        <translation>La chiave “%1…” supera i %2 byte.</translation>
    </message>
    <message id="ExchangeFile.kEntryTooLarge">
        <source>The entry “%1” is too large for an exchange file.</source>
        <translation>La voce “%1” è troppo grande per un file di scambio.</translation>
    </message>
    <message id="AncientVersions.kSampleMark">
        <source>(sample text) </source>
        <translation>(testo di esempio) </translation>
    </message>
    <message id="AncientVersions.kNoHebrewVerse">
        <source>No Hebrew verse corresponds to this verse.</source>
        <translation>Nessun versetto ebraico corrisponde a questo versetto.</translation>
    </message>
    <message id="mainWin.kNoCharMap">
        <source>No character map is installed. Install gucharmap or kcharselect to pick Bangla characters.</source>
        <translation>Non è installata alcuna mappa caratteri. Installa gucharmap o kcharselect per scegliere i caratteri bengalesi.</translation>
    </message>
    <message id="mainWin.kBooksSkipped">
        <source>These chosen books were not found in the Bible text and were left out of the search: %1</source>
        <translation>Questi libri scelti non sono stati trovati nel testo della Bibbia e sono stati esclusi dalla ricerca: %1</translation>
    </message>
    <message id="mainWin.kMapsLater">
        <source>Book-related map. A larger view of the maps comes with a later version.</source>
        <translation>Mappa relativa al libro. La visualizzazione ingrandita delle mappe arriverà in una versione successiva.</translation>
    </message>
    <message id="mainWin.kConcNoWords">
        <source>Add at least one word to the list before starting the concordance.</source>
        <translation>Aggiungi almeno una parola all’elenco prima di avviare la concordanza.</translation>
    </message>
    <message id="mainWin.kConcFailed">
        <source>Error conc.</source>
        <translation>Errore nella concordanza (conc.).</translation>
    </message>
    <message id="mainWin.kConcMultiFailed">
        <source>Error multi conc.</source>
        <translation>Errore nella concordanza di più parole (multi conc.).</translation>
    </message>
    <message id="mainWin.kConcUnplaced">
        <source>The book of these verses could not be found; they are listed as stored: %1</source>
        <translation>Non è stato possibile attribuire questi versetti a un libro; sono elencati come sono memorizzati: %1</translation>
    </message>
    <message id="mainWin.kFirstPassagePane">
        <source>First passage (left)</source>
        <translation>Primo passo (a sinistra)</translation>
    </message>
    <message id="mainWin.kSecondPassagePane">
        <source>Second passage (right)</source>
        <translation>Secondo passo (a destra)</translation>
    </message>
    <message id="mainWin.kFirstPassageBook">
        <source>Book of the first passage</source>
        <translation>Libro del primo passo</translation>
    </message>
    <message id="mainWin.kSecondPassageBook">
        <source>Book of the second passage</source>
        <translation>Libro del secondo passo</translation>
    </message>
    <message id="mainWin.kTopicPassagesPane">
        <source>Passages of the chosen topic</source>
        <translation>Passi del tema scelto</translation>
    </message>
    <message id="mainWin.kAidTextPane">
        <source>Text of the chosen entry</source>
        <translation>Testo della voce scelta</translation>
    </message>
    <message id="mainWin.kConcWordsList">
        <source>Words to look up</source>
        <translation>Parole da cercare</translation>
    </message>
    <message id="mainWin.kFirstColumn">
        <source>First column</source>
        <translation>Prima colonna</translation>
    </message>
    <message id="mainWin.kSecondColumn">
        <source>Second column</source>
        <translation>Seconda colonna</translation>
    </message>
    <message id="mainWin.kThirdColumn">
        <source>Third column</source>
        <translation>Terza colonna</translation>
    </message>
    <message id="mainWin.kFourthColumn">
        <source>Fourth column</source>
        <translation>Quarta colonna</translation>
    </message>
    <message id="mainWin.kSynColumnHeading">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="concWin.kConc">
        <source>Concordance</source>
        <translation>Concordanza</translation>
    </message>
    <message id="concWin.kOutputPane">
        <source>Concordance text</source>
        <translation>Testo della concordanza</translation>
    </message>
    <message id="concWin.kSaveAsk">
        <source>Do you want to save the concordance?</source>
        <translation>Vuoi salvare la concordanza?</translation>
    </message>
    <message id="concWin.kTextFiles">
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message id="concWin.kRemoveSpace">
        <source>Remove space after ‘,’</source>
        <translation>Togli lo spazio dopo ‘,’</translation>
    </message>
    <message id="concWin.kInsertSpace">
        <source>Insert space after ‘,’</source>
        <translation>Inserisci lo spazio dopo ‘,’</translation>
    </message>
    <message id="concWin.kSaveFailed">
        <source>The concordance could not be saved.
%1
The window stays open with its text.</source>
        <translation>Non è stato possibile salvare la concordanza.
%1
La finestra resta aperta con il suo testo.</translation>
    </message>
    <message id="WebConnection.kLastUpdate">
        <source>The app is up to date.</source>
        <translation>L'app è aggiornata.</translation>
    </message>
    <message id="WebConnection.kLastUpdateExpl">
        <source>Doesn't appear to be any updates available at this moment.</source>
        <translation>Al momento non sembrano esserci aggiornamenti disponibili.</translation>
    </message>
    <message id="WebConnection.kNewUpdate">
        <source>A new version of the app is available. </source>
        <translation>È disponibile una nuova versione dell'app. </translation>
    </message>
    <message id="WebConnection.kNewUpdateExpl">
        <source>Click ‘Update’ to download and install the new version.</source>
        <translation>Fai clic su ‘Aggiorna’ per scaricare e installare la nuova versione.</translation>
    </message>
    <message id="WebConnection.kUpdate">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="WebConnection.kNotSecure">
        <source>Updates are fetched only from secure (https) addresses; this address is refused: %1</source>
        <translation>Gli aggiornamenti si scaricano solo da indirizzi sicuri (https); questo indirizzo è rifiutato: %1</translation>
    </message>
    <message id="WebConnection.kTimedOut">
        <source>The server did not answer for %1 seconds.</source>
        <translation>Il server non ha risposto per %1 secondi.</translation>
    </message>
    <message id="WebConnection.kPageTooLarge">
        <source>The update page was too large (over %1 MB), so it was not read.</source>
        <translation>La pagina degli aggiornamenti era troppo grande (oltre %1 MB) e non è stata letta.</translation>
    </message>
    <message id="DownloadWindow.kDownloadInstaller">
        <source>Download Installer</source>
        <translation>Scarica il programma di installazione</translation>
    </message>
    <message id="DownloadWindow.kDownloading">
        <source>Downloading </source>
        <translation>Scaricamento di </translation>
    </message>
    <message id="DownloadWindow.kDownProgress">
        <source>Download Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message id="DownloadWindow.kWarnInstaller">
        <source>By the way, whenever the app is open, NEVER run its installer.
And once the setup-installer has installed the app, you better delete the installer.</source>
        <translation>A proposito: mentre l'app è aperta, non eseguire MAI il suo programma di installazione.
E una volta che il programma di installazione ha installato l'app, conviene eliminarlo.</translation>
    </message>
    <message id="DownloadWindow.kFileDownloaded">
        <source>The installer has been downloaded and is ready to be installed.</source>
        <translation>Il programma di installazione è stato scaricato ed è pronto per l'installazione.</translation>
    </message>
    <message id="DownloadWindow.kExpl">
        <source>Click “Quit and Launch” to install the new release of the app.
Otherwise click ”Cancel” to abort the installing process.</source>
        <translation>Fai clic su “Esci e avvia” per installare la nuova versione dell'app.
Altrimenti fai clic su “Annulla” per interrompere l'installazione.</translation>
    </message>
    <message id="DownloadWindow.kQuitLaunch">
        <source>Quit and Launch</source>
        <translation>Esci e avvia</translation>
    </message>
    <message id="DownloadWindow.kNoFileName">
        <source>The installer's address names no file that can be saved: %1</source>
        <translation>L'indirizzo del programma di installazione non indica alcun file che si possa salvare: %1</translation>
    </message>
    <message id="DownloadWindow.kCannotSave">
        <source>The installer cannot be saved in the folder %1: %2</source>
        <translation>Il programma di installazione non può essere salvato nella cartella %1: %2</translation>
    </message>
    <message id="DownloadWindow.kTransferFailed">
        <source>The download failed: %1</source>
        <translation>Lo scaricamento non è riuscito: %1</translation>
    </message>
    <message id="DownloadWindow.kSignatureFailed">
        <source>The downloaded installer failed the signature check and has not been started.</source>
        <translation>Il programma di installazione scaricato non ha superato la verifica della firma e non è stato avviato.</translation>
    </message>
    <message id="DownloadWindow.kNoKey">
        <source>This copy of the program holds no valid key of its maker to check the signature with.</source>
        <translation>Questa copia del programma non contiene una chiave valida del produttore con cui verificare la firma.</translation>
    </message>
    <message id="DownloadWindow.kNoSignature">
        <source>No valid signature of the installer could be fetched from the server.</source>
        <translation>Non è stato possibile ottenere dal server una firma valida del programma di installazione.</translation>
    </message>
    <message id="DownloadWindow.kUnreadable">
        <source>The downloaded file cannot be read.</source>
        <translation>Il file scaricato non può essere letto.</translation>
    </message>
    <message id="DownloadWindow.kMismatch">
        <source>The signature does not match the file: it may have been damaged or changed.</source>
        <translation>La firma non corrisponde al file: potrebbe essere stato danneggiato o modificato.</translation>
    </message>
    <message id="DownloadWindow.kCannotStart">
        <source>The installer could not be started.</source>
        <translation>Non è stato possibile avviare il programma di installazione.</translation>
    </message>
    <message id="prefsWin.kAlwaysEn">
        <source>Start up with English interface</source>
        <translation>Avvia con l'interfaccia in inglese</translation>
    </message>
    <message id="prefsWin.kAlwaysZero">
        <source>Start up in ‘Search by Ref.’ mode</source>
        <translation>Avvia in modalità ‘Cerca per rif.’</translation>
    </message>
    <message id="prefsWin.kHBscript">
        <source>Hebrew Old Test. non vocalized</source>
        <translation>Antico Test. ebraico senza vocali</translation>
    </message>
    <message id="prefsWin.kCustColors">
        <source>Custom colors in ‘Search by Word’ mode</source>
        <translation>Colori personalizzati in modalità ‘Cerca per parola’</translation>
    </message>
    <message id="prefsWin.kClickChange">
        <source>Click to change color</source>
        <translation>Fai clic per cambiare colore</translation>
    </message>
    <message id="prefsWin.kResetDef">
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message id="prefsWin.kResetExpl">
        <source>Reset to original color</source>
        <translation>Ripristina il colore originale</translation>
    </message>
    <message id="prefsWin.kBookOrder">
        <source>Old Testament book-order:</source>
        <translation>Ordine dei libri dell'AT:</translation>
    </message>
    <message id="prefsWin.kConventional">
        <source>Conventional</source>
        <translation>Tradizionale</translation>
    </message>
    <message id="prefsWin.kHB">
        <source>Hebrew Bible</source>
        <translation>Bibbia ebraica</translation>
    </message>
    <message id="prefsWin.kPenta">
        <source>Pentateuch</source>
        <translation>Pentateuco</translation>
    </message>
    <message id="prefsWin.kHistory">
        <source>Historical</source>
        <translation>Storici</translation>
    </message>
    <message id="prefsWin.kWisdom">
        <source>Wisdom</source>
        <translation>Sapienziali</translation>
    </message>
    <message id="prefsWin.kProphets">
        <source>Prophets</source>
        <translation>Profeti</translation>
    </message>
    <message id="prefsWin.kLaw">
        <source>Law</source>
        <translation>Legge</translation>
    </message>
    <message id="prefsWin.kDeutero">
        <source>(deuterocanonical)</source>
        <translation>(deuterocanonici)</translation>
    </message>
    <message id="prefsWin.kHBexpl">
        <source>‘The law of Moses, the prophets and the Psalms …’: this words in Luke 24:44 show that at that time the Old Testament was divided into three parts. Books not written in Hebrew, later, were not accepted in the OT list by the Jews. So they are placed at the end of the list (see ‘deuterocanonical’). See also Biblical Aids &gt; OT Introduction.</source>
        <translation>‘La legge di Mosè, i profeti e i Salmi …’: queste parole di Luca 24,44 mostrano che a quel tempo l'Antico Testamento era diviso in tre parti. I libri non scritti in ebraico, più tardi, non furono accolti dagli ebrei nell'elenco dell'AT. Per questo sono posti alla fine dell'elenco (vedi ‘deuterocanonici’). Vedi anche Sussidi biblici &gt; Introduzione all'AT.</translation>
    </message>
    <message id="prefsWin.kLXXOT">
        <source>Old Test. - Greek LXX (III cent. BCE)</source>
        <translation>Antico Test. - Greco LXX (III sec. a.C.)</translation>
    </message>
    <message id="prefsWin.kOnkelosOT">
        <source>Old Test. (Thora) - Targum Onkelos  (I cent. CE)</source>
        <translation>Antico Test. (Torah) - Targum Onkelos  (I sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kNeophitiOT">
        <source>Old Test. (Thora) - Targum Neophiti (I (IV) c. CE)</source>
        <translation>Antico Test. (Torah) - Targum Neofiti (I (IV) sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kTargumJonathan">
        <source>Old Test. (Prophets) - Targum Jonathan (I cent. CE)</source>
        <translation>Antico Test. (Profeti) - Targum Jonathan (I sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kTargumOther">
        <source>Old Test. (Writings) - Targum Ketuvim (II-VI cent. CE)</source>
        <translation>Antico Test. (Scritti) - Targum Ketuvim (II-VI sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kVulgataOT">
        <source>Old Test. - Jerome (IV cent. CE)</source>
        <translation>Antico Test. - Girolamo (IV sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kPeshittaNT">
        <source>New Test. - Syriac Peshitta (II cent. CE)</source>
        <translation>Nuovo Test. - Peshitta siriaca (II sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kVulgataNT">
        <source>New Test. - Jerome (IV cent. CE)</source>
        <translation>Nuovo Test. - Girolamo (IV sec. d.C.)</translation>
    </message>
    <message id="prefsWin.kVersExpl">
        <source>Tick the items you wish to be shown, along with the Original Languages,
in the ‘Notes’ field and in the ‘Parallels’ pane of the main window.</source>
        <translation>Spunta le voci che desideri vedere, insieme alle lingue originali,
nel campo ‘Note’ e nel riquadro ‘Paralleli’ della finestra principale.</translation>
    </message>
    <message id="prefsWin.kVersExpl2">
        <source>• For additional languages to be shown, the ‘Original text’ box in the main window must be ticked.
• Due to different chapter &amp;&amp; verse division, some versions (for instance, Ben Sira) may not always match the original text.</source>
        <translation>• Perché le lingue aggiuntive siano mostrate, nella finestra principale deve essere spuntata la casella ‘Testo originale’.
• A causa della diversa divisione in capitoli &amp;&amp; versetti, alcune versioni (per esempio il Siracide) possono non corrispondere sempre al testo originale.</translation>
    </message>
    <message id="prefsWin.kSyrianFnt">
        <source>For Hebrew and Syriac texts, Noto Sans Hebrew, Noto Sans Syriac Estrangela, and Noto Sans Syriac Western fonts are used. They are part of the Google Noto Fonts, licensed under OFL (https://openfontlicense.org). </source>
        <translation>Per i testi ebraici e siriaci si usano i caratteri Noto Sans Hebrew, Noto Sans Syriac Estrangela e Noto Sans Syriac Western. Fanno parte dei caratteri Google Noto, con licenza OFL (https://openfontlicense.org). </translation>
    </message>
    <message id="prefsWin.kSpeechLabel">
        <source>With the right voices installed, texts in Hebrew, Aramaic, Greek, Latin and Bangla can be spoken. The voices come from speech-dispatcher and its espeak-ng voices (the package speech-dispatcher-espeak-ng). For Latin, a Latin voice is used, else an Italian one.</source>
        <translation>Con le voci adatte installate, i testi in ebraico, aramaico, greco, latino e bangla possono essere letti ad alta voce. Le voci vengono da speech-dispatcher e dalle sue voci espeak-ng (il pacchetto speech-dispatcher-espeak-ng). Per il latino si usa una voce latina, altrimenti una italiana.</translation>
    </message>
    <message id="prefsWin.kVoiceRefresh">
        <source>After adding / removing voices in system Settings, click ‘Update Voices’.</source>
        <translation>Dopo aver aggiunto o rimosso voci nel sistema, fai clic su ‘Aggiorna voci’.</translation>
    </message>
    <message id="prefsWin.kVoiceUpdate">
        <source>Update Voices</source>
        <translation>Aggiorna voci</translation>
    </message>
    <message id="prefsWin.kNoNmb">
        <source>Do not read references (1:1 etc.)</source>
        <translation>Non leggere i riferimenti (1:1 ecc.)</translation>
    </message>
    <message id="prefsWin.kNoNmbExpl">
        <source>This option applies only to the texts in ‘Ancient Versions‘.</source>
        <translation>Questa opzione vale solo per i testi in ‘Versioni antiche’.</translation>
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
        <translation>• I testi greci sono letti con la pronuncia della voce scelta: la voce greca moderna di espeak-ng è molto diversa dalla pronuncia antica; c'è anche una voce per il greco antico.
• I testi latini sono letti dalla voce latina di espeak-ng; una voce italiana, scelta al suo posto, sbaglia davanti ad alcune consonanti e ad alcuni dittonghi.
• Le voci siriache saranno supportate non appena ce ne sarà una: espeak-ng non ne ha.
• I testi bangla sono letti dalla voce bengalese di espeak-ng; speech-dispatcher può usare anche altri motori di sintesi.

Tutto o parte di un testo ebraico, aramaico, greco, latino o bangla si seleziona nei modi consueti:
doppio clic per una parola, triplo clic per un paragrafo, Ctrl+A per tutto il testo, oppure selezionando a mano una parte qualsiasi.
Poi avvia la lettura dal menu Modifica &gt; ‘Lettura’ o con un clic destro sul testo.
I campi che possono contenere testo leggibile hanno in alto a destra l'icona di una piccola nuvoletta.</translation>
    </message>
    <message id="prefsWin.kVoices">
        <source>Voices</source>
        <translation>Voci</translation>
    </message>
    <message id="prefsWin.kTest">
        <source>Test voice</source>
        <translation>Prova voce</translation>
    </message>
    <message id="prefsWin.kNoVoice">
        <source>no voice available</source>
        <translation>nessuna voce disponibile</translation>
    </message>
    <message id="prefsWin.kBanglaLan">
        <source> (Bengali)</source>
        <translation> (Bangla)</translation>
    </message>
    <message id="prefsWin.kCheckAtLaunch">
        <source>Check for updates every launch</source>
        <translation>Cerca aggiornamenti a ogni avvio</translation>
    </message>
    <message id="prefsWin.kCheckNow">
        <source>Check Now</source>
        <translation>Cerca ora</translation>
    </message>
    <message id="prefsWin.kCheckExpl">
        <source>You will be notified only when a new update is available.</source>
        <translation>Riceverai un avviso solo quando sarà disponibile un nuovo aggiornamento.</translation>
    </message>
    <message id="zoomerWin.kZoomWn">
        <source>Zoom Window</source>
        <translation>Finestra ingrandita</translation>
    </message>
    <message id="aboutDialog.kvVersion">
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message id="aboutDialog.kCopyright">
        <source>© 2026 the developers of Versilo LB.
The maps and pictures are the program's own drawings.</source>
        <translation>© 2026 gli sviluppatori di Versilo LB.
Le mappe e le immagini sono disegni del programma.</translation>
    </message>
    <message id="abbrevWin.kBookAbbr">
        <source>Book/Abbr.</source>
        <translation>Libro/Abbr.</translation>
    </message>
    <message id="abbrevWin.kAbbrBook">
        <source>Abbr./Book</source>
        <translation>Abbr./Libro</translation>
    </message>
    <message id="abbrevWin.kFillField">
        <source>You will be able to insert the name of a book or its abbreviated form only after selecting (or adding) a row in the list on the left and positioning the insertion point into the text-field next to it.</source>
        <translation>Potrai inserire il nome di un libro o la sua abbreviazione solo dopo aver selezionato (o aggiunto) una riga nell'elenco a sinistra e aver posto il punto d'inserimento nel campo di testo accanto.</translation>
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
        <translation>Medio Oriente nell'Antico Test.
Le dodici tribù d'Israele
Israele nell'Antico Testamento
Il mondo del Nuovo Testamento
Israele nel Nuovo Testamento
I viaggi dell'apostolo Paolo
Il tempio di Gerusalemme
Rotolo antico</translation>
    </message>
    <message id="pctWin.kNoPct">
        <source>The file selected cannot be shown.</source>
        <translation>Il file selezionato non può essere mostrato.</translation>
    </message>
    <message id="pctWin.kCopyWrong">
        <source>The selected file was not added to the list (a file of that name may already be there).</source>
        <translation>Il file selezionato non è stato aggiunto all'elenco (forse c'è già un file con quel nome).</translation>
    </message>
    <message id="pctWin.kNoDelete">
        <source>The picture could not be deleted.</source>
        <translation>Non è stato possibile eliminare l'immagine.</translation>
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
        <translation>Al tempo dell'Antico Testamento i mesi di solito non avevano un nome proprio. Si contavano come primo, secondo, terzo mese dell'anno e così via. Prima dell'esilio babilonese solo quattro mesi hanno un nome:
1. Aviv [spiga] -- 30 giorni: marzo-aprile (Es 13:4; 23:15; 34:18; Dt 16:1)
2. Ziv [splendore] -- 29 giorni: aprile-maggio (1 Re 6:1; 6:37)
7. Etanim [torrenti perenni] -- 30 giorni: settembre-ottobre (1 Re 8:2)
8. Bul [pioggia, o raccolto] -- 29 giorni: ottobre-novembre (1 Re 6:38)

Dall'esilio babilonese (605 a.C.) gli Ebrei adottarono i nomi dei mesi di Babilonia e del Medio Oriente, e alcuni compaiono nella Bibbia:
1. Aviv diventò Nisan -- 30 giorni: marzo-aprile (Ne 2:1; Est 3:7)
2. Ziv diventò Iyar -- 29 giorni: aprile-maggio
3. Sivan -- 30 giorni: maggio-giugno (Est 8:9)
4. Tammuz -- 29 giorni: giugno-luglio
5. Ab -- 30 giorni: luglio-agosto
6. Elul -- 29 giorni: agosto-settembre (Ne 6:15)
7. Etanim diventò Tishri -- 30 giorni: settembre-ottobre
8. Bul diventò Cheshvan -- 29 o 30 giorni: ottobre-novembre
9. Kislev -- 29 o 30 giorni: novembre-dicembre (Ne 1:1; Zc 7:1; 1 Mac 4:52)
10. Tevet -- 29 giorni: dicembre-gennaio (Est 2:16)
11. Shevat -- 30 giorni: gennaio-febbraio (Zc 1:7)
12. Adar -- 29 o 30 giorni: febbraio-marzo (Esd 6:15; Est 3:7; 9:1)

I mesi seguivano la luna: il primo mese cominciava con la luna nuova dopo l'equinozio di primavera, in marzo o aprile, e finiva con la successiva, in aprile o maggio. Dodici di questi mesi sono circa undici giorni più corti dell'anno solare, perciò in alcuni anni (anni embolismici) si aggiungeva un secondo Adar.

Anche i giorni della settimana non avevano nome: si contavano come primo, secondo, terzo giorno e così via; solo il settimo giorno aveva un nome, il Sabato, il giorno del riposo (Gn 2:2-3; Es 20:8-11).
I Romani diedero al primo giorno il nome del sole (Sunday in inglese); i cristiani lo chiamarono giorno del Signore, il giorno della risurrezione (Mt 28:1; At 20:7; Ap 1:10).</translation>
    </message>
    <message id="hebrewWin.kProlegomena">
        <source>The Bangla text bundled with this copy of the program is a sample made for testing: the translation itself is not distributed with it.

The ancient texts shown in the notes and under the verses come from texts that are free to share:
• the Hebrew Old Testament, pointed and unpointed, from the Open Scriptures Hebrew Bible (Westminster Leningrad Codex, public domain);
• the Greek New Testament from the SBL Greek New Testament (Society of Biblical Literature and Logos Bible Software, 2010, licensed CC BY 4.0);
both as Debian's package bibledit-data carries them. The Septuagint, the Vulgate, the targums, the Peshitta and the Greek additions are short samples of a few verses each.

The list on the right is a sample of important Hebrew and Greek words, with their transliteration in Bangla script and a common Bangla rendering. Hebrew has two words for God, El and Eloah/Elohim: the list renders the first as "ঈশ্বর" and the second as "পরমেশ্বর". Where the Bangla column holds two words, the second is used where the first would not fit the context: "ঈশ্বরকে ধন্য বলো, মানুষকে আশীর্বাদ করো।"</source>
        <translation>Il testo bengalese fornito con questa copia del programma è un campione fatto per le prove: la traduzione stessa non è distribuita con esso.

I testi antichi mostrati nelle note e sotto i versetti vengono da testi che si possono diffondere liberamente:
• l'Antico Testamento ebraico, vocalizzato e non vocalizzato, dalla Open Scriptures Hebrew Bible (Codice di Leningrado di Westminster, pubblico dominio);
• il Nuovo Testamento greco dal SBL Greek New Testament (Society of Biblical Literature e Logos Bible Software, 2010, licenza CC BY 4.0);
entrambi come li porta il pacchetto Debian bibledit-data. La Settanta, la Vulgata, i targum, la Peshitta e le aggiunte greche sono brevi campioni di pochi versetti ciascuno.

L'elenco a destra è un campione di parole ebraiche e greche importanti, con la traslitterazione in caratteri bengalesi e una resa bengalese comune. L'ebraico ha due parole per Dio, El ed Eloah/Elohim: l'elenco rende la prima con "ঈশ্বর" e la seconda con "পরমেশ্বর". Dove la colonna bengalese ha due parole, la seconda si usa dove la prima non si adatterebbe al contesto: "ঈশ্বরকে ধন্য বলো, মানুষকে আশীর্বাদ করো।"</translation>
    </message>
    <message id="versionsWin.kOrigVersionHB">
        <source>Original version (Old Test.)</source>
        <translation>Versione originale (Antico Test.)</translation>
    </message>
    <message id="versionsWin.kShortOT">
        <source>Old Test.</source>
        <translation>Antico Test.</translation>
    </message>
    <message id="versionsWin.kVersionsExpl">
        <source>Compare some of the most ancient versions.</source>
        <translation>Confronta alcune delle versioni più antiche.</translation>
    </message>
    <message id="versionsWin.kVulgata">
        <source>Jerome (IV cent. CE)</source>
        <translation>Girolamo (IV sec. d.C.)</translation>
    </message>
    <message id="versionsWin.kPeshitta">
        <source>Peshitta (II cent. CE)</source>
        <translation>Peshitta (II sec. d.C.)</translation>
    </message>
    <message id="versionsWin.kOnkelos">
        <source>Onkelos (I cent. CE)</source>
        <translation>Onkelos (I sec. d.C.)</translation>
    </message>
    <message id="versionsWin.kTargumJ">
        <source>Jonathan (I cent. CE)</source>
        <translation>Jonathan (I sec. d.C.)</translation>
    </message>
    <message id="versionsWin.kLXX">
        <source>LXX (III cent. BCE)</source>
        <translation>LXX (III sec. a.C.)</translation>
    </message>
    <message id="versionsWin.kNeophiti">
        <source>Neophiti (I (IV) c. CE)</source>
        <translation>Neophiti (I (IV) sec. d.C.)</translation>
    </message>
    <message id="versionsWin.kPsalmExpl">
        <source>In LXX and Jerome, Psalms’ numbering, from 10 to 147, is different from the Hebrew (ex. Hebrew 10 = LXX 9)</source>
        <translation>Nella LXX e in Girolamo la numerazione dei Salmi, da 10 a 147, è diversa da quella ebraica (es. ebraico 10 = LXX 9)</translation>
    </message>
    <message id="versionsWin.kDescript">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="versionsWin.kSource">
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message id="versionsWin.kCALmsg">
        <source>In the page that is going to appear, click the top-left rectangular icon, and in the new page click ‘Targum Studies Module’.</source>
        <translation>Nella pagina che sta per aprirsi, fai clic sull’icona rettangolare in alto a sinistra e, nella nuova pagina, su ‘Targum Studies Module’.</translation>
    </message>
    <message id="versionsWin.kCALexpl">
        <source>The targum and Peshitta texts of this program are short samples made for trying it, not texts of that project; its pages hold the complete texts.</source>
        <translation>I testi dei targum e della Peshitta di questo programma sono brevi campioni fatti per provarlo, non testi di quel progetto; le sue pagine contengono i testi completi.</translation>
    </message>
    <message id="versionsWin.kSearchVersion">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="versionsWin.kTexts">
        <source>Texts</source>
        <translation>Testi</translation>
    </message>
    <message id="versionsWin.kCanvasTag">
        <source>Option-click to revert to highlight system-color.</source>
        <translation>Opzione-clic per tornare al colore di evidenziazione del sistema.</translation>
    </message>
    <message id="versionsWin.kOrigVersionGr">
        <source>Original version (New Test.)</source>
        <translation>Versione originale (Nuovo Test.)</translation>
    </message>
    <message id="versionsWin.kKeyboard">
        <source>Use a </source>
        <translation>Usa una tastiera </translation>
    </message>
    <message id="versionsWin.kKeyboardTwo">
        <source> keyboard layout, or click the ‘alphabet’ icon</source>
        <translation>, o fai clic sull’icona ‘alfabeto’</translation>
    </message>
    <message id="versionsWin.kSelAllBooks">
        <source>Always select all books</source>
        <translation>Seleziona sempre tutti i libri</translation>
    </message>
    <message id="versionsWin.kRoman">
        <source>Latin/Roman</source>
        <translation>latina/romana</translation>
    </message>
    <message id="versionsWin.kVersionsSearch">
        <source>Look up words and sentences in the original texts and ancient versions.</source>
        <translation>Cerca parole e frasi nei testi originali e nelle versioni antiche.</translation>
    </message>
    <message id="versionsWin.kMemoryExpl">
        <source>This function is rather exacting: it may take some time, according to the available memory.</source>
        <translation>Questa funzione è piuttosto impegnativa: può richiedere un po’ di tempo, secondo la memoria disponibile.</translation>
    </message>
    <message id="versionsWin.kCutPasteWarning">
        <source>Changings done using the Edit &gt; Cut/Copy/Paste/Delete menus will not be saved.</source>
        <translation>Le modifiche fatte con i menu Modifica &gt; Taglia/Copia/Incolla/Elimina non saranno salvate.</translation>
    </message>
    <message id="versionsWin.kEnterFire">
        <source>Type a word or a sentence (or click the ‘alphabet’ icon) and press Enter</source>
        <translation>Scrivi una parola o una frase (o fai clic sull’icona ‘alfabeto’) e premi Invio</translation>
    </message>
    <message id="versionsWin.kOccFound">
        <source> verses found</source>
        <translation> versetti trovati</translation>
    </message>
    <message id="versionsWin.kOccFoundOne">
        <source> verse found</source>
        <translation> versetto trovato</translation>
    </message>
    <message id="versionsWin.kNoTargum">
        <source>(no targum for this book)</source>
        <translation>(nessun targum per questo libro)</translation>
    </message>
    <message id="versionsWin.kShortKetuvim">
        <source>Targum Ketuvim</source>
        <translation>Targum Ketuvim</translation>
    </message>
    <message id="versionsWin.kKetuvim">
        <source>Ketuvim (II-VI cent. CE)</source>
        <translation>Ketuvim (II-VI sec. d.C.)</translation>
    </message>
    <message id="versionsWin.kSpeechDenied">
        <source>Read/Speech and Copy not available for a while.</source>
        <translation>Lettura/voce e copia non disponibili per qualche istante.</translation>
    </message>
    <message id="versionsWin.kOrigVersion">
        <source>Original version</source>
        <translation>Versione originale</translation>
    </message>
    <message id="versionsWin.kSpelling">
        <source>Beware that search-results may vary according to the spelling of the words.
For instance, נְבֻכַדְנֶאצַּ֖ר and נְבוּכַדְנֶאצַּ֥ר, although referring to the same word, have a different spelling according to the biblical book in which the word is mentioned.</source>
        <translation>Attenzione: i risultati della ricerca possono variare secondo la grafia delle parole.
Per esempio, נְבֻכַדְנֶאצַּ֖ר e נְבוּכַדְנֶאצַּ֥ר, pur riferendosi alla stessa parola, hanno una grafia diversa secondo il libro biblico in cui la parola compare.</translation>
    </message>
    <message id="versionsWin.kInserterGr">
        <source>Hebrew, Greek &amp; Latin Word List</source>
        <translation>Lista di parole ebraiche, greche e latine</translation>
    </message>
    <message id="versionsWin.kPeshFont">
        <source>Peshitta font:</source>
        <translation>Font Peshitta:</translation>
    </message>
    <message id="versionsWin.kAtLeastTwo">
        <source>At least two letters required.</source>
        <translation>Servono almeno due lettere.</translation>
    </message>
    <message id="InserterWin.kkWords">
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message id="InserterWin.kkPersons">
        <source>Persons</source>
        <translation>Persone</translation>
    </message>
    <message id="InserterWin.kkPlaces">
        <source>Places</source>
        <translation>Luoghi</translation>
    </message>
    <message id="InserterWin.kkClans">
        <source>Peoples</source>
        <translation>Popoli</translation>
    </message>
    <message id="InserterWin.kClickWrd">
        <source>Click a word to add it (Alt key to clear the list).
Double-click to add &amp; start searching.</source>
        <translation>Fai clic su una parola per aggiungerla (tasto Alt per svuotare l'elenco).
Doppio clic per aggiungere e avviare la ricerca.</translation>
    </message>
    <message id="InserterWin.kClickWrdSingle">
        <source>Click a word to add it.</source>
        <translation>Fai clic su una parola per aggiungerla.</translation>
    </message>
    <message id="InserterWinOther.kClickWrd">
        <source>• Click a word to clear field, add word, &amp; start search
• Alt-click to add word(s), then press Return to start search
• Double-click to clear field, add word, start search &amp; close the window</source>
        <translation>• Clic su una parola: svuota il campo, aggiunge la parola e avvia la ricerca
• Alt-clic per aggiungere parole, poi Invio per avviare la ricerca
• Doppio clic: svuota il campo, aggiunge la parola, avvia la ricerca e chiude la finestra</translation>
    </message>
    <message id="InserterWinOther.kAvailable">
        <source> words (tot. available words: </source>
        <translation> parole (totale parole disponibili: </translation>
    </message>
    <message id="InserterWinOther.kSampleList">
        <source>Sample list: only the words of the few sample verses that come with the program.</source>
        <translation>Elenco di esempio: solo le parole dei pochi versetti di esempio forniti con il programma.</translation>
    </message>
    <message id="statisticWin.kkBook">
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message id="statisticWin.kkChapter">
        <source>Chapters</source>
        <translation>Capitoli</translation>
    </message>
    <message id="statisticWin.kkVerses">
        <source>Verses</source>
        <translation>Versetti</translation>
    </message>
    <message id="statisticWin.kkwords">
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message id="statisticWin.kTotal">
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message id="statisticWin.kkAll">
        <source>all</source>
        <translation>tutte</translation>
    </message>
    <message id="statisticWin.kkNotAll">
        <source>do not take into account words of one character only</source>
        <translation>non contare le parole di un solo carattere</translation>
    </message>
    <message id="statisticWin.kkOther">
        <source>skip</source>
        <translation>salta</translation>
    </message>
    <message id="statisticWin.kkWordCount">
        <source>Word-count options:</source>
        <translation>Conteggio parole:</translation>
    </message>
    <message id="statisticWin.kkCount">
        <source>Count</source>
        <translation>Conta</translation>
    </message>
    <message id="statisticWin.kSingleWording">
        <source>Single Word Count</source>
        <translation>Conteggio di una parola</translation>
    </message>
    <message id="statisticWin.kOverall">
        <source>Chapters/Verses/Words</source>
        <translation>Capitoli/Versetti/Parole</translation>
    </message>
    <message id="statisticWin.kTypeAndReturn">
        <source>Type a word and press Enter</source>
        <translation>Scrivi una parola e premi Invio</translation>
    </message>
    <message id="ExportImportWin.kProcAll">
        <source>Export all data…</source>
        <translation>Esporta tutti i dati…</translation>
    </message>
    <message id="ExportImportWin.kSelData">
        <source>Export ticked rows…</source>
        <translation>Esporta le righe spuntate…</translation>
    </message>
    <message id="ExportImportWin.kDone">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="ExportImportWin.kMerge">
        <source>Merge both data</source>
        <translation>Unisci i due dati</translation>
    </message>
    <message id="ExportImportWin.kReplaceNew">
        <source>Replace ‘Reg. data’ with ‘Inc. data’</source>
        <translation>Sostituisci ‘Dati reg.’ con ‘Dati in arrivo’</translation>
    </message>
    <message id="ExportImportWin.kDataOld">
        <source>Registered Data</source>
        <translation>Dati registrati</translation>
    </message>
    <message id="ExportImportWin.kDataNew">
        <source>Incoming Data</source>
        <translation>Dati in arrivo</translation>
    </message>
    <message id="ExportImportWin.kImpExpl">
        <source>When the ‘Registered Data’ field is blank, clicking the ‘Merge…’ or the ‘Replace…’ button has the same effect.</source>
        <translation>Quando il campo ‘Dati registrati’ è vuoto, i pulsanti ‘Unisci…’ e ‘Sostituisci…’ hanno lo stesso effetto.</translation>
    </message>
    <message id="ExportImportWin.kExpDonePart">
        <source>The file has been exported in the selected location. If necessary, you can send it to somebody else.</source>
        <translation>Il file è stato esportato nella posizione scelta. Se serve, puoi inviarlo a qualcun altro.</translation>
    </message>
    <message id="ExportImportWin.kImpDone">
        <source>Data have been successfully imported.</source>
        <translation>I dati sono stati importati correttamente.</translation>
    </message>
    <message id="ExportImportWin.kImpCount">
        <source>Entries written: %1.</source>
        <translation>Voci scritte: %1.</translation>
    </message>
    <message id="ExportImportWin.kImpNone">
        <source>No row is ticked: nothing was imported.</source>
        <translation>Nessuna riga è spuntata: non è stato importato nulla.</translation>
    </message>
    <message id="ExportImportWin.kImpFailed">
        <source>Nothing was imported: the entries could not be stored, and the registered data are as they were.</source>
        <translation>Non è stato importato nulla: le voci non si sono potute salvare e i dati registrati sono rimasti come erano.</translation>
    </message>
    <message id="ExportImportWin.kMergeTooLarge">
        <source>Joined to the registered text, these entries would hold more than 1 MB of text, the most an entry may hold, so nothing has been imported. Untick them, or replace them instead:</source>
        <translation>Unite al testo registrato, queste voci conterrebbero più di 1 MB di testo, il massimo che una voce può contenere, perciò non è stato importato nulla. Togli loro la spunta, oppure sostituiscile:</translation>
    </message>
    <message id="ExportImportWin.kExpFailed">
        <source>The file could not be exported.</source>
        <translation>Non è stato possibile esportare il file.</translation>
    </message>
    <message id="editorWin.kIntroEd">
        <source>Introductions</source>
        <translation>Introduzioni</translation>
    </message>
    <message id="editorWin.kNotesEd">
        <source>Biblical Notes</source>
        <translation>Note bibliche</translation>
    </message>
    <message id="editorWin.kEditorsEd">
        <source>Theological Terms</source>
        <translation>Termini teologici</translation>
    </message>
    <message id="editorWin.kSelectRow">
        <source>Select a row and edit it</source>
        <translation>Seleziona una riga e modificala</translation>
    </message>
    <message id="editorWin.kEditM">
        <source>Editors</source>
        <translation>Editor</translation>
    </message>
    <message id="editorWin.kDouble">
        <source>Item ‘</source>
        <translation>L’elemento ‘</translation>
    </message>
    <message id="editorWin.kDoubleTwo">
        <source>’ already exists.</source>
        <translation>’ esiste già.</translation>
    </message>
    <message id="editorWin.kTooLarge">
        <source>This entry holds more than 1 MB of text, the most an entry may hold, and has not been saved. Shorten it, then save it again.</source>
        <translation>Questa voce contiene più di 1 MB di testo, il massimo che una voce può contenere, e non è stata salvata. Accorciala, poi salvala di nuovo.</translation>
    </message>
    <message id="editorWin.kChangedByImport">
        <source>The import has changed this entry in the database. Your changes are kept here: saving them replaces the imported text.</source>
        <translation>L’importazione ha cambiato questa voce nel database. Le tue modifiche restano qui: salvandole sostituisci il testo importato.</translation>
    </message>
    <message id="versionsWin.kHebrewLayout">
        <source>Hebrew</source>
        <translation>ebraica</translation>
    </message>
    <message id="versionsWin.kGreekLayout">
        <source>Greek</source>
        <translation>greca</translation>
    </message>
    <message id="versionsWin.kSyriacLayout">
        <source>Syriac</source>
        <translation>siriaca</translation>
    </message>
    <message id="editorWin.kInsert">
        <source>Insert…</source>
        <translation>Inserisci…</translation>
    </message>
    <message id="editorWin.kChaptSep">
        <source>Chapter-separator (–)</source>
        <translation>Separatore di capitoli (–)</translation>
    </message>
    <message id="editorWin.kEllipsis">
        <source>Three dots (…)</source>
        <translation>Tre puntini (…)</translation>
    </message>
    <message id="editorWin.kMDash">
        <source>Em dash (—)</source>
        <translation>Trattino lungo (—)</translation>
    </message>
    <message id="editorWin.kEntryList">
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message id="editorWin.kVersePane">
        <source>Verse text</source>
        <translation>Testo del versetto</translation>
    </message>
    <message id="editorWin.kEntryText">
        <source>Entry text</source>
        <translation>Testo della voce</translation>
    </message>
    <message id="ExportImportWin.kEntryList">
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message id="ExportImportWin.kEntryText">
        <source>Entry text</source>
        <translation>Testo della voce</translation>
    </message>
    <message id="Controls.kWordMatch">
        <source>Match</source>
        <translation>Corrispondenza</translation>
    </message>
</context>
</TS>
