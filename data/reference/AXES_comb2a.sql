-- Axes ajoutés pour les combinaisons d'une période de la Vie Sociale et des secteurs suivants
-- (rangs 950 à 974) : les questions que ces textes tranchent et que la table AXES ne posait pas
-- encore. L'accueil du dehors n'est pas la fréquence des voyages : une période peut être sédentaire
-- et voir ses démarches lointaines réussir, ou pleine de départs qui tournent mal.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(950, 'dehors', 'l''accueil du dehors', 'des démarches et des voyages qui réussissent au dehors', 'des démarches et des voyages qui tournent mal au dehors', 1);
