-- Axes ajoutés pour les significations des Possessions, du Travail et de l'Entourage (rangs 500 à
-- 599) : les questions que ces textes tranchent et que la table AXES ne posait pas encore. Le nombre
-- des amis n'est ni heureux ni malheureux en soi (Faste 0) : un cercle restreint peut être fidèle, et
-- la fidélité se lit sur l'axe des amis.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(500, 'amis_nombre', 'le nombre des amis', 'un cercle d''amis large', 'peu d''amis, un cercle restreint', 0),
(501, 'travail_climat', 'le climat du travail', 'un travail vécu avec plaisir, dans un climat serein', 'un travail vécu dans la peine ou les tensions', 1);
