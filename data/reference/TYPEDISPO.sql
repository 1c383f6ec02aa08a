-- Les manières dont un astre est placé dans le thème, telles que la colonne TYPEDISPO de ASTRES les
-- nomme : la liste des groupes de la fenêtre principale les offre après les 35 groupes d'astres
-- (entrées 36 à 46), et l'écriture des astres marque ceux de la disposition choisie.
CREATE TABLE "TYPEDISPO" (num INTEGER PRIMARY KEY, TYPEDISPO TEXT NOT NULL);
INSERT INTO "TYPEDISPO" (num, TYPEDISPO) VALUES
    (1, 'Astre majeur'),
    (2, 'Par le tronc'),
    (3, 'Par la branche'),
    (4, 'Par le mois'),
    (5, 'Par l''heure'),
    (6, 'Cycle de longévité'),
    (7, 'Cycle des lettrés'),
    (8, 'Cycle de l''année'),
    (9, 'Transformation'),
    (10, 'Par calcul'),
    (11, 'Barre');
