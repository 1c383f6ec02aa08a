-- Axes ajoutés pour les fiches des astres 58 à 114 (rangs 200 à 299) : les questions que ces fiches
-- tranchent et que la table AXES ne posait pas encore.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(200, 'honneurs', 'les honneurs et le rang', 'des honneurs réels et un rang reconnu', 'des honneurs creux, retenus ou contestés', 1),
(201, 'renommee', 'la réputation', 'une réputation bien établie', 'une réputation contestée ou ternie', 1),
(202, 'etudes', 'les études', 'des études menées à bien et des concours réussis', 'des études interrompues ou décevantes', 1),
(203, 'deuils', 'les deuils', 'des deuils rares et vite surmontés', 'des deuils répétés', 1),
(204, 'accidents', 'les accidents', 'une vie épargnée par les accidents', 'des accidents et des blessures', 1);
