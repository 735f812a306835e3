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
</context>
</TS>
