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
        <translation>Introduzione all'Antico Testamento*Genesi*Esodo*Levitico*Numeri*Deuteronomio*Giosuè*Giudici*Rut*1 Samuele*2 Samuele*1 Re*2 Re*1 Cronache*2 Cronache*Esdra*Neemia*Tobia*Giuditta*Ester*1 Maccabei*2 Maccabei*Giobbe*Salmi*Proverbi*Qoèlet*Cantico dei cantici*Sapienza*Siracide*Isaia*Geremia*Lamentazioni*Baruc*Ezechiele*Daniele*Osea*Gioele*Amos*Abdia*Giona*Michea*Naum*Abacuc*Sofonia*Aggeo*Zaccaria*Malachia*Introduzione al Nuovo Testamento*Matteo*Marco*Luca*Giovanni*Atti degli Apostoli*Romani*1 Corinzi*2 Corinzi*Galati*Efesini*Filippesi*Colossesi*1 Tessalonicesi*2 Tessalonicesi*1 Timoteo*2 Timoteo*Tito*Filemone*Ebrei*Giacomo*1 Pietro*2 Pietro*1 Giovanni*2 Giovanni*3 Giovanni*Giuda*Apocalisse</translation>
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
        <translation>[[AT: Samuele-Re-Cronache]]
Battaglia sul monte Gelboe e morte di Saul/1 Sam 31:1-13/1 Cr 10:1-14
Davide unto re/2 Sam 5:1-3/1 Cr 11:1-3
Conquista di Gerusalemme/2 Sam 5:6-10/1 Cr 11:4-9
Vittoria sui Filistei/2 Sam 5:17-25/1 Cr 14:8-16
L'arca a Gerusalemme/2 Sam 6:12-19/1 Cr 15:25-29; 16:1-3
La profezia di Natan/2 Sam 7:1-17/1 Cr 17:1-15
Le guerre di Davide/2 Sam 8:1-14/1 Cr 18:1-13
La prima campagna contro gli Ammoniti/2 Sam 10:1-14/1 Cr 19:1-15
Il censimento e la peste/2 Sam 24:1-25/1 Cr 21:1-28
Il sogno di Salomone a Gàbaon/1 Re 3:4-15/2 Cr 1:3-12
La costruzione del tempio/1 Re 6:1-30/2 Cr 3:1-13
L'arca è introdotta nel tempio/1 Re 8:1-13/2 Cr 5:2-16
La preghiera di Salomone/1 Re 8:14-64/2 Cr 6:3-40; 7:4-10
Il Signore appare a Salomone una seconda volta/1 Re 9:1-14/2 Cr 7:11-22; 8:1-6
La regina di Saba visita Salomone/1 Re 10:1-25/2 Cr 9:1-24
L'assemblea di Sichem e lo scisma politico/1 Re 12:1-25/2 Cr 10:1-19; 11:1-4
[[AT: Re-Cronache-Isaia-Geremia]]
L'invasione di Sennàcherib/2 Re*18:13-16/2 Cr*32:1-8/Is*36:1
L'ambasceria di Sennàcherib/2 Re*18:17-37; 19:1-19/2 Cr*32:9-20/Is*36:2-22; 37:1-20
L'intervento di Isaia/2 Re*19:20-34//Is*37:21-35
La sconfitta dell'Assiria/2 Re*19:35-37/2 Cr*32:21-23/Is*37:36-38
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
Oracolo sull'età futura/Is 2:2-4/Mic 4:1-3
[[L'Antico Testamento nel Nuovo]]
Dio li creò maschio e femmina/Gn*1,27; Gn*5,2/Mt*19,4; Mc*10,6
I tuoi nemici sgabello dei tuoi piedi/Sal*110,1/Mt*22,44; Mc*12,36; Lc*20,42; At*2,34; 1 Cor*15,25; Eb*1,13
[[]]
[[Vangeli: Fatti principali]]
Annuncio della nascita di Giovanni Battista***1:5-22*
La genealogia di Gesù*1:1-17**3:23-28*
L'ultima cena*26:26-29*14:22-25*22:15-20*1 Cor 11:23-26
Passione - Via della croce*27:32*15:21*23:26-32**
Le apparizioni di Cristo risorto*28:9-18*16:9-14*24:13-43*20:11-31; 21:1-23
[[Vangeli: Insegnamenti]]
[[Vangeli: Parabole]]
[[Vangeli: Miracoli]]
Le nozze di Cana****2:1-11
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
Ora (l'ora di Gesù)/30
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
Pani dell'offerta/87
Chiesa/88
Mediatore/89
Pentimento/90
Tempio/91
Messia/92
Sommo sacerdote/93
Carne/94
Capo/95
Figlio dell'uomo/96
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
Arca dell'alleanza/115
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
        <translation>(clic destro, o equivalente, sul testo «Apparato critico» per le opzioni)</translation>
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
        <source>Intoduction to the books</source>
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
        <source> in Bible Hube</source>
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
        <source>This funcion is not available on Windows systems.</source>
        <translation>Questa funzione non è disponibile sui sistemi Windows.</translation>
    </message>
    <message id="mainWin.kWelcomeWin">
        <source>Welcome!&#13;If you do not feel confortable with the English language, select ‘Bangla Interface’ in the View menu.</source>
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
    <message id="mainWin.kSynMsg">
        <source>In biblical studies, ‘Parallels’ refer to passages in a certain book that show considerable similarity to passages in the same book or in other books of the Bible; as such their number is rather considerable.&#13;• The first and second choices in the pane (OT: …) show only parallels that consist of more than a couple of verses. They are useful to study how a certain narration differs from a parallel narration; in fact, differences in parallel narrations usually point to different theological emphasis. For instance, the account of the death of Saul in the book of Samuel and in the book of Chronicles may seem more or less identical, yet you will notice that Chronicles offers a theological explanation for Saul’s death of which the book of Samuel says nothing.&#13;• Viewing ‘Old Testament in the New’, apart from statistical interests, you will be able to notice also how a Hebrew verse of the Old Testament was transmitted in the Greek version of the New Testament (that relied on the Greek Septuaginta). For instance, Isaiah 9:14 speaks of a young woman, while the Gospel speaks of a virgin.&#13;• When one of the ‘Gospels’ menu-items is selected and the ‘All’ button too is selected, you will be able to view not only parallel passages, but also a greater selection of facts, parables etc. that do not have parallels in other Gospels.</source>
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
• When the ‘References &amp; Text’ options is chosen, the output is always in Bangla.</source>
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
        <translation>Seleziona t&amp;utto</translation>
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
        <translation>Voce</translation>
    </message>
    <message id="Titbits.kStartSpeech">
        <source>Start Reading</source>
        <translation>Avvia lettura</translation>
    </message>
    <message id="Titbits.kStopSpeech">
        <source>Stop Reading</source>
        <translation>Interrompi lettura</translation>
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
        <translation>Voce in bengalese</translation>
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
    <message id="Titbits.kWrongRefTwo">
        <source>The selected reference is not correct.</source>
        <translation>Il riferimento selezionato non è corretto.</translation>
    </message>
    <message id="Titbits.kWrongRefTwoExpl">
        <source>Correct references are as foolows: Jn 13:2-5, or Jn 14:2, 3, 6, or Jn 15:1-4, 7, 9.</source>
        <translation>I riferimenti corretti si scrivono così: Gv 13:2-5, oppure Gv 14:2, 3, 6, oppure Gv 15:1-4, 7, 9.</translation>
    </message>
    <message id="Titbits.kWrongBook">
        <source>The requested book could not be found.</source>
        <translation>Impossibile trovare il libro richiesto.</translation>
    </message>
    <message id="Titbits.kRefNotExist">
        <source> could not be found.</source>
        <translation> non è stato trovato.</translation>
    </message>
    <message id="Titbits.kRefNotExistExpl">
        <source>Check if the abbreviated name of the book, the chapter, and the verse really exist.</source>
        <translation>Verifica che il nome abbreviato del libro, il capitolo e il versetto esistano davvero.</translation>
    </message>
    <message id="Titbits.kNoRef">
        <source>There are‘nt references to be built.</source>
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
Poi avvia la lettura dal menu Modifica &gt; «Voce» oppure facendo clic con il pulsante destro (o equivalente) in un punto qualsiasi del testo selezionato.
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
Poi avvia la lettura dal menu Modifica &gt; «Voce» oppure facendo clic con il pulsante destro sul testo.
Se non è selezionato alcun testo, la lettura partirà dall’inizio oppure dal punto di inserimento impostato con il mouse.</translation>
    </message>
    <message id="Titbits.kFirstRef">
        <source>The text-box below may contain references. References are easily detectable since they are blu-colored. To bring them up, click any of them; or, after right-clicking the text-box containing them, in the menu that will pop-up, select the group of references you wish to view.</source>
        <translation>Il riquadro di testo sottostante può contenere riferimenti, facilmente riconoscibili perché colorati in blu. Per visualizzarli, fai clic su uno di essi; oppure, dopo aver fatto clic con il pulsante destro nel riquadro che li contiene, scegli nel menu che compare il gruppo di riferimenti che desideri vedere.</translation>
    </message>
    <message id="Titbits.kFirstRefSecond">
        <source>Besides references, right-clicking anywhere in the field below you can also examine the whole verse in Bible Hube, while right-clicking one selected Greek or Latin word you can view its analysis in a Greek or Latin dictionary.</source>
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
&lt;p&gt;Il testo bengalese fornito con questa copia del programma, con le sue introduzioni e note, è un testo di prova; non è la traduzione della Bibbia.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;I targum aramaici si studiano con il lavoro lessicale del progetto &lt;a href="https://cal.huc.edu/"&gt;Comprehensive Aramaic Lexicon&lt;/a&gt;; le righe dei targum di questa copia sono brevi campioni.&lt;/p&gt;&lt;br&gt;
&lt;p&gt;Il testo ebraico è quello della Open Scriptures Hebrew Bible (pubblico dominio) e il Nuovo Testamento greco quello del SBL Greek New Testament (CC BY 4.0, Society of Biblical Literature e Logos Bible Software); gli altri testi ebraici, aramaici, greci, siriaci e latini provengono da fonti di pubblico dominio elencate alla voce Fonti dei menu.&lt;/p&gt;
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
    <message id="mainWin.kLoadFailed">
        <source>The Bible text could not be loaded.</source>
        <translation>Non è stato possibile caricare il testo della Bibbia.</translation>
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
• To enter the right book-abbreviation, select Window &gt; Books of the Bible, and click on the intended abbreviation (either in English or Bangla or both).
• After the abbreviated book-name, enter the chapter followed by a “:”, and the verse: (Gn 5:12). For books with no chapter, enter a zero: (Jude 0:5).
• A reference may contain more than one verse: separate verses by a ”,” (Gn 5:12, 17, 23): the app will show only verses 12, 17 and 23 of chapter 5.
• Or you can separate verses by a normal hyphen (Gn 5:12-23): the app will show chapter 5 from verse 12 to 23.
• Different references must be separated by a ‘;’: (Lv 5:6; 1 K 5:7; Mt 12:14).
• When references refer to the same book, you may enter the book-name once only (Gn 5:12, 17, 23; 7:3-7)
• References to the same book streatching from one chapter to another chapter are supported (Gn 5:23–7:11), that is, from verse 23 of chapter 5 to verse 11 of chapter 7. To insert the right hyphen between then verse and the chapter, select “Chapter-separator” in the “Insert…” menu.
• If you wish, you may also enter an ellipsis (i.e. three dots): Mt 10:15… (i.e., verse 15 and the following verses up to the end of chapter 10). Ellipsis can be inserted thru the ‘Insert…’ menu.

Valid references will appear underlined and blu-colored: to bring them up, either double-click any of them, or after right-clicking select a reference from the list that will pop-up.</source>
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
    <message id="ExchangeFile.kCannotWrite">
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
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
</context>
</TS>
