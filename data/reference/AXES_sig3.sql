-- Axes ajoutés pour les significations de la Vie Sociale, de la Santé et des Finances (rangs 600 à
-- 699) : les questions que ces textes tranchent et que la table AXES ne posait pas encore. Les
-- inimitiés du dehors sont une question à elles, distincte de la réputation (ce qu'on dit du natif)
-- et des aides (qui le soutient) ; les grossesses se lisent sur l'axe des naissances.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(600, 'ennemis', 'les inimitiés', 'peu d''ennemis et des conflits vite apaisés', 'des rivaux, des envieux et des ennemis', 1);
