-- Table ELEMENTS : textes des cinq éléments, des douze énergies et des dix troncs.
-- Ordre : rang de la ligne, clé de la table ; les lignes se lisent dans cet ordre. Rangs
-- réservés : 1 à 5 les éléments (sorte 1), 11 à 22 les énergies (sorte 2), 31 à 40 les troncs
-- (sorte 3), 51 et suivants les textes de l'analyse Flash.
-- TypeEnergie : 1 élément, 2 énergie, 3 tronc ; les textes Flash (sorte 4) se trouvent par leur
-- seul Element (« Bois », « Feu », « Métal », « Eau », « Homme », « Femme ») : aucune autre
-- ligne ne porte ces mots dans Element, afin que la recherche tombe sur eux.
-- NumEnergie : sorte 2, numéro 1 à 12 de l'énergie ; sorte 3, numéro 1 à 10 qui range les troncs
-- par élément (1 et 2 Bois, 3 et 4 Feu, 5 et 6 Terre, 7 et 8 Métal, 9 et 10 Eau).
-- NumCarence : sorte 2, l'énergie 1 à 12 en carence chez le natif de cette énergie ; chaque
-- numéro est la carence d'une seule ligne.
-- Carence : sorte 2, nom de l'énergie NumCarence ; sorte 3, nom du tronc (GIAP à QUY).
-- Element : sortes 2 et 3, le nom montré dans les titres du thème médical ; Flash, le mot clé.
-- Description : paragraphe en texte riche ; DescriptionCarence : sorte 2, le paragraphe de la
-- carence ; Flash, le texte de la période ou du sexe. Un saut de paragraphe s'écrit \par.
-- Les éléments suivent l'ordre du cycle d'engendrement de la tradition vietnamienne courante
-- (ngũ hành tương sinh) : Eau, Bois, Feu, Terre, Métal.
CREATE TABLE ELEMENTS (
    Ordre INTEGER PRIMARY KEY,
    TypeEnergie INTEGER NOT NULL,
    NumEnergie INTEGER,
    NumCarence INTEGER,
    Carence TEXT,
    Element TEXT,
    Description TEXT,
    DescriptionCarence TEXT
);

INSERT INTO ELEMENTS (Ordre, TypeEnergie, Description) VALUES
(1, 1, '{\b L''Eau (Thủy)} \par L''Eau est l''énergie de l''hiver et du Nord, du froid, de la nuit et du repos. Elle descend, s''infiltre et conserve : elle donne la mémoire, la prudence, la capacité d''attendre et une volonté qui agit en profondeur. En excès, elle rend craintif et renfermé ; en défaut, elle laisse sans réserve ni ténacité. Elle nourrit le Bois, et la Terre la retient.'),
(2, 1, '{\b Le Bois (Mộc)} \par Le Bois est l''énergie du printemps et de l''Est, du vent et de la croissance. Il pousse vers le haut et se ramifie : il donne l''élan, l''imagination, le goût d''entreprendre et la bienveillance. En excès, il rend colérique et impatient ; en défaut, il laisse indécis et sans projet. Il nourrit le Feu, et le Métal le taille.'),
(3, 1, '{\b Le Feu (Hỏa)} \par Le Feu est l''énergie de l''été et du Sud, de la chaleur et de la lumière. Il monte et rayonne : il donne l''enthousiasme, la joie, le sens du contact et le besoin de reconnaissance. En excès, il agite et disperse ; en défaut, il laisse froid et sans éclat. Il nourrit la Terre, et l''Eau l''éteint.'),
(4, 1, '{\b La Terre (Thổ)} \par La Terre est l''énergie du centre et des intersaisons, de l''humidité et de la maturité. Elle reçoit, transforme et stabilise : elle donne le sens pratique, la fidélité, la patience et le goût de nourrir les autres. En excès, elle alourdit et rend soucieux ; en défaut, elle laisse sans assise. Elle nourrit le Métal, et le Bois la perce.'),
(5, 1, '{\b Le Métal (Kim)} \par Le Métal est l''énergie de l''automne et de l''Ouest, de la sécheresse et de la récolte. Il rassemble, tranche et ordonne : il donne la rigueur, le sens de la justice, la droiture et la capacité de renoncer. En excès, il rend dur et tranchant ; en défaut, il laisse sans limites ni méthode. Il nourrit l''Eau, et le Feu le fond.');
