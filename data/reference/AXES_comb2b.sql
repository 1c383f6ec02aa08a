-- Axe ajouté pour les combinaisons d'une période de l'Amour (rangs 975 à 999) : une union qui se noue
-- pendant la période, question distincte de l'âge du mariage et de sa durée. Les naissances attendues
-- et le sort des enfants ou des frères et sœurs se lisent sur les axes des significations.
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(977, 'rencontre', 'les unions qui se nouent', 'une rencontre ou une union qui se noue', 'une union qui se fait attendre', 1);
