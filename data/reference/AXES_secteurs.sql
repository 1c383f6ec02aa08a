-- Axes ajoutés pour les règles de secteur (rangs 300 à 399) : les questions que les premières lectures
-- des palais tranchent et que la table AXES ne posait pas encore. Une demeure, une carrière ou des
-- enfants qui bougent ne sont ni heureux ni malheureux en soi (Faste 0) : le Cheval Céleste, faste,
-- n'y pousse pas vers la demeure fixe.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(300, 'famille_aisance', 'l''aisance de la famille d''origine', 'une famille d''origine aisée', 'une famille d''origine modeste ou ruinée', 1),
(301, 'chance', 'la chance de fond', 'une chance de fond solide, qui protège dans les épreuves', 'une chance de fond mince ou changeante, à gagner par l''effort', 1),
(302, 'demeure', 'la stabilité du lieu de vie', 'une demeure stable, où l''on se fixe', 'des déménagements fréquents', 0),
(303, 'foyer', 'l''atmosphère du foyer', 'un foyer paisible', 'un foyer troublé par les disputes ou les soucis', 1),
(304, 'propriete', 'l''âge où l''on devient propriétaire', 'une maison à soi tôt dans la vie', 'une maison à soi tard venue', 0),
(305, 'carriere', 'la continuité de la carrière', 'une carrière suivie dans une même voie', 'une carrière faite de changements et de ruptures', 0),
(306, 'richesse', 'l''ampleur des biens', 'une grande aisance', 'des moyens modestes', 1),
(307, 'enfants_entente', 'l''entente avec les enfants', 'des enfants proches de leurs parents et en bonne entente', 'des rapports tendus avec les enfants', 1),
(308, 'enfants_distance', 'la distance des enfants', 'des enfants qui restent près du foyer', 'des enfants qui partent tôt ou vivent loin', 0);
