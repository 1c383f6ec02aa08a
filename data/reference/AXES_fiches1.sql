-- Axes que demandent les fiches des astres et les textes des groupes (voir AXES.sql) : accidents,
-- réputation, avancement et études sont des faits de vie que deux astres d'un même palais peuvent
-- trancher en sens contraires.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(100, 'accidents', 'les accidents et les blessures', 'une vie épargnée par les accidents', 'des accidents et des blessures', 1),
(101, 'renommee', 'la réputation', 'un nom estimé', 'une réputation fragile ou ternie', 1),
(102, 'avancement', 'l''avancement', 'un avancement sûr, des titres et des charges', 'un avancement retardé ou contrarié', 1),
(103, 'etudes', 'les études', 'des études réussies, examens et diplômes obtenus', 'des études contrariées', 1);
