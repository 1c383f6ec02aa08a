-- Sélections d'astres offertes par la fenêtre des astres, dans l'ordre de la table (rowid).
-- Nature : le nom de la sélection, montré dans la liste de choix.
-- listeAstres : les rangs des astres dans la liste triée par numéro, chacun suivi d'un retour
-- chariot et d'un saut de ligne ; le rang est le numéro de l'astre, les numéros se suivant sans
-- trou. La première ligne veut dire « aucune sélection » : sa liste n'est jamais lue.
CREATE TABLE "SelectionAstres" (
    num INTEGER PRIMARY KEY,
    Nature TEXT NOT NULL,
    listeAstres TEXT
);
INSERT INTO "SelectionAstres" VALUES (1, 'Aucune sélection', NULL);
-- Les quatorze astres majeurs, ceux du centre des palais.
INSERT INTO "SelectionAstres" VALUES (2, 'Les quatorze astres majeurs',
    replace('8;34;45;63;64;67;69;70;71;81;83;93;104;111;', ';', char(13, 10)));
-- Assistants de Gauche et de Droite, Chef et Sommet Célestes, Chant Littéraire, Prospérité Lettrée.
INSERT INTO "SelectionAstres" VALUES (3, 'Les six astres favorables',
    replace('30;58;78;94;109;110;', ';', char(13, 10)));
-- Bélier, Filet, Feu, Cloche, Vide et Rapine terrestres.
INSERT INTO "SelectionAstres" VALUES (4, 'Les six astres néfastes',
    replace('9;15;16;28;32;35;', ';', char(13, 10)));
-- Renommée, Obstacle, Prospérité, Autorité.
INSERT INTO "SelectionAstres" VALUES (5, 'Les quatre transformations',
    replace('24;25;26;27;', ';', char(13, 10)));
-- Les deux Nobles (Chef et Sommet Célestes) et les deux Lettres, astres de l'aide et des études.
INSERT INTO "SelectionAstres" VALUES (6, 'Les Nobles et les Lettres',
    replace('78;94;109;110;', ';', char(13, 10)));
