Valley Rams|2026|1|
0~0~0~0||2|
Marcus Bell|1|14 Road~Town~OH~45012~12~17~6-1~~~03/14/09|555-0141~Captain~Quarterback~7
play: Sweep Right|2|~~~|~~~

Kid Nonum