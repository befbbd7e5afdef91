Eagles|2026|1
1~2~3~|2
Al Jones|1|12 Elm St|QB
Bo Smith|2||RB