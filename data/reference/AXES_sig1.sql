-- Axes ajoutés pour les significations de la Personnalité, des Parents et de l'Individualité et pour
-- les textes des ancêtres (rangs 400 à 499) : les questions que ces textes tranchent et que la table
-- AXES ne posait pas encore. Aux Parents, l'entente avec le père et la mère et leur santé sont deux
-- questions à elles, distinctes de leur longévité, de leur présence et de leur union.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(400, 'parents_entente', 'l''entente avec les parents', 'une bonne entente avec les parents', 'des heurts et des malentendus avec les parents', 1),
(401, 'parents_sante', 'la santé des parents', 'des parents de santé solide', 'un parent souvent malade ou éprouvé dans son corps', 1),
(402, 'lignee_entente', 'l''entente dans la parenté', 'une parenté unie et solidaire', 'une parenté divisée par les querelles', 1);
