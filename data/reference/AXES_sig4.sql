-- Axes ajoutés pour les significations des Progénitures, de l'Amour et des Collatéraux (rangs 700 à
-- 799) : les questions que ces textes tranchent et que la table AXES ne posait pas encore. La santé
-- des enfants est une question à part de leur nombre, de l'entente avec eux et de leur éloignement ;
-- le cours des grossesses, une autre que le nombre des enfants. La santé du conjoint, ce que l'union
-- apporte ou coûte et la fidélité du couple sont d'autres questions que son entente ; la santé et
-- la réussite des frères et sœurs, d'autres que leur nombre, leur entente et leur éloignement.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(700, 'enfants_sante', 'la santé des enfants', 'des enfants robustes', 'des enfants de santé fragile', 1),
(701, 'naissances', 'les grossesses et les naissances', 'des grossesses menées à terme et des naissances sans encombre', 'des grossesses difficiles ou perdues, des naissances par intervention', 1),
(702, 'enfants_reussite', 'la réussite des enfants', 'des enfants qui s''établissent bien et font honneur à la famille', 'des enfants qui peinent à s''établir', 1),
(703, 'conjoint_sante', 'la santé du conjoint', 'un conjoint robuste', 'un conjoint de santé fragile', 1),
(704, 'fidelite', 'la fidélité du couple', 'une union fidèle', 'des infidélités et des liaisons', 1),
(705, 'mariage_biens', 'les biens du ménage', 'une union qui enrichit le ménage', 'une union qui coûte et appauvrit', 1),
(706, 'fratrie_sante', 'la santé des frères et sœurs', 'des frères et sœurs robustes, qui vivent longtemps', 'des frères et sœurs de santé fragile', 1),
(707, 'fratrie_reussite', 'la réussite des frères et sœurs', 'des frères et sœurs qui réussissent', 'des frères et sœurs à la fortune difficile', 1);
