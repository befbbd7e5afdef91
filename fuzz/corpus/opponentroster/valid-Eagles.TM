Eagles|2026|
|||
  Sam Smith  |1         |12 Oak St~Springfield~IL~62701~11~16~6-2~180~Left~09/05/2008~Apt 4|555-0100~Fast<CF>Strong~WR~22
Opponents|2|~~~~~~~~~|~~~
play: Sweep|3
Short|4|Main St|555
