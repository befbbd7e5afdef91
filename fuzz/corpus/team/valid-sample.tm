Riverside Hawks|2026|1|
0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~||2|
Marcus Bell|1|14 Alder Road~Riverside~OH~45012~12~17~6-1~~~03/14/09|555-0141~Team captain.<CF>Calls the plays at the line.~Quarterback~7
Darnell Ortiz|2|230 Pine Street~Riverside~OH~45012~11~16~5-10~~~07/02/10|555-0188~~Running Back~22
Kevin Shaw|3|9 Mill Lane~Riverside~OH~45013~12~17~6-2~~~11/23/08|555-0107~~Wide Receiver~84
Tyler Brooks|4|51 Grove Avenue~Fairview~OH~45020~11~16~6-3~~~01/30/10|555-0163~~Tight End~88
Sam Whitfield|5|702 Elm Court~Riverside~OH~45012~10~15~5-9~~~05/19/11|555-0119~~Kicker~3
Andre Lyons|6|18 Oak Hill~Fairview~OH~45020~12~17~6-0~~~09/08/08|555-0172~~Defensive Middle Linebacker~52
Chris Nakamura|7|66 Brook Way~Riverside~OH~45013~11~16~5-11~~~12/01/09|555-0135~~Defensive Cornerback~24
Opponents|8|~~~~~~~~~|~~~
