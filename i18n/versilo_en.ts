<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="Titbits.booksTag">
        <source></source>
        <translation>Gn*Ex*Lv*Nb*Dt*Jos*Jg*Rt*1 S*2 S*1 K*2 K*1 Ch*2 Ch*Ezr*Ne*Tb*Jdt*Est*1 M*2 M*Jb*Ps*Pr*Qo*Sg*Ws*Si*Is*Jr*Lm*Ba*Ezk*Dn*Hos*Jl*Am*Ob*Jon*Mi*Na*Hab*Zp*Hg*Zc*Ml*Mt*Mk*Lk*Jn*Ac*Rm*1 Co*2 Co*Ga*Ep*Ph*Col*1 Th*2 Th*1 Tm*2 Tm*Tt*Phm*Heb*Jm*1 P*2 P*1 Jn*2 Jn*3 Jn*Jude*Rv</translation>
    </message>
    <message id="App.kInstallAgain">
        <source></source>
        <translation>The program cannot run from this folder. Please install Versilo LB again, into a folder whose name has no digit 1.</translation>
    </message>
</context>
</TS>
