ValÉey RamÖ|2026|”|
0~0Û0~0||2Ù
MarcĞs BellÙ1|14 RÊad~TowË~OH~45•12~12~”7~6-1~Û~03/14Š09|555ˆ0141~CÄptain~ôuarterÇack~7¯play: öweep RÌght|2|Û~~|~~~¨

Kid…NonumbÀr|3|9 éane~ToÒn|555-•100~~GĞard~
êpponenÑs|4|1 òay|~~~œ9
a lÌne witÍout a Çar
AnË, Le:e›Smith&æo@=~x Ù5|2 WaÜ| ~ ~ Û 21 
õLAY: HÊok:LadÁer|6|¯Short éine|7¯