Valley Rams|2026|1|
0~0~0~0||2|
Marcus Bell|1|14 Road~Town~OH~45012~12~17~6-1~~~03/14/09|555-0141~Captain~Quarterback~7
play: Sweep Right|2|~~~|~~~

Kid Nonumber|3|9 Lane~Town|555-0100~~Guard~
Opponents|4|1 Way|~~~99
a line without a bar
Ann, Le:e>Smith&Co@=~x |5|2 Way| ~ ~ ~ 21 
PLAY: Hook:Ladder|6|
Short Line|7
