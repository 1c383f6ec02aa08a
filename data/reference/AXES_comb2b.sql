-- Axes ajoutés pour les combinaisons d'une période des Progénitures, de l'Amour, des Collatéraux et
-- de la Maturité (rangs 975 à 999) : les questions que ces textes tranchent pour la période et que
-- la table AXES ne posait pas encore. La réussite des enfants ou des frères et sœurs n'est pas
-- l'entente avec eux : un enfant brillant peut s'éloigner, un frère en difficulté rester proche.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(975, 'naissances', 'les naissances attendues', 'une naissance qui vient à son heure et sans peine', 'une naissance retardée, difficile ou perdue', 1),
(976, 'enfants_reussite', 'le sort des enfants', 'des enfants qui réussissent et se distinguent', 'des enfants en difficulté ou qui s''égarent', 1),
(977, 'rencontre', 'les unions qui se nouent', 'une rencontre ou une union qui se noue', 'une union qui se fait attendre', 1),
(978, 'fratrie_sort', 'le sort des frères et sœurs', 'des frères et sœurs qui réussissent', 'des frères et sœurs en difficulté', 1);
