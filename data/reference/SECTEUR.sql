-- Table SECTEUR : définition des douze secteurs comptés depuis le palais du Destin, dans l'ordre
-- des maisons (1 Personnalité … 12 Collatéraux), et du palais du corps (13, Maturité).
-- Numéro : clé de la table ; les lignes se lisent dans cet ordre. Nom : le nom du secteur tel
-- que le thème l'écrit. Description : sa définition en texte riche ; %n% y renvoie à l'astre n.
-- Les domaines suivent la tradition vietnamienne courante des douze cung (Mệnh, Phụ Mẫu, Phúc
-- Đức, Điền Trạch, Quan Lộc, Nô Bộc, Thiên Di, Tật Ách, Tài Bạch, Tử Tức, Phu Thê, Huynh Đệ) et
-- du Thân pour la Maturité.
CREATE TABLE SECTEUR ("Numéro" INTEGER PRIMARY KEY, Nom TEXT NOT NULL, Description TEXT NOT NULL);
INSERT INTO SECTEUR ("Numéro", Nom, Description) VALUES
(1, 'Personnalité', '{\b Secteur de la Personnalité (Mệnh).} Le palais du Destin décrit le natif lui-même : son tempérament, ses dons, sa manière d''agir et la tonalité générale de sa vie. Tous les autres palais se lisent à partir de lui ; ses astres primaires donnent le caractère, ses astres secondaires les nuances et les moyens.'),
(2, 'Parents', '{\b Secteur des Parents (Phụ Mẫu).} Ce palais parle des père et mère, de l''éducation reçue et des rapports avec les supérieurs et les institutions. Il dit si le natif a été soutenu ou tôt livré à lui-même, et ce qu''il garde de l''héritage familial.'),
(3, 'Individualité', '{\b Secteur de l''Individualité (Phúc Đức).} Ce palais est celui de la vertu accumulée par la lignée et des ancêtres : il dit la chance de fond, la paix intérieure, la longévité et la protection dont jouit le natif. Un palais bien pourvu tempère bien des épreuves des autres secteurs.'),
(4, 'Possessions', '{\b Secteur des Possessions (Điền Trạch).} Ce palais décrit la maison, les terres, les biens immobiliers et le patrimoine hérité ou acquis. Il renseigne aussi sur l''atmosphère du foyer et la stabilité du lieu de vie.'),
(5, 'Travail', '{\b Secteur du Travail (Quan Lộc).} Ce palais décrit la carrière, le métier, les charges et les honneurs. Il dit dans quel domaine le natif réussit, comment il se comporte face à l''autorité et quelle place il peut atteindre.'),
(6, 'Entourage', '{\b Secteur de l''Entourage (Nô Bộc).} Ce palais parle des amis, des collaborateurs, des employés et de tous ceux sur qui le natif s''appuie ou qui s''appuient sur lui. Il dit si ces liens le servent ou le trahissent.'),
(7, 'Vie Sociale', '{\b Secteur de la Vie Sociale (Thiên Di).} Ce palais, en face du Destin, décrit le natif hors de chez lui : voyages, déplacements, vie publique, rencontres et réputation. Il dit aussi les événements qui viennent du dehors et la chance qu''on trouve loin de son lieu de naissance.'),
(8, 'Santé', '{\b Secteur de la Santé (Tật Ách).} Ce palais décrit la constitution, les points faibles du corps, les maladies et les accidents à craindre, ainsi que les épreuves morales. Ses astres néfastes montrent ce qu''il faut surveiller, ses astres favorables ce qui protège.'),
(9, 'Finances', '{\b Secteur des Finances (Tài Bạch).} Ce palais décrit l''argent : la manière de le gagner, de le garder ou de le dépenser, les sources de revenus et les périodes d''aisance ou de gêne. Il se lit avec le Travail et les Possessions, qui forment avec lui le triangle des biens.'),
(10, 'Progénitures', '{\b Secteur des Progénitures (Tử Tức).} Ce palais parle des enfants : leur nombre, leur caractère, les rapports avec eux et ce qu''ils apportent. Il renseigne aussi sur la fécondité, la vie intime et ce que le natif transmet.'),
(11, 'Amour', '{\b Secteur de l''Amour (Phu Thê).} Ce palais décrit le conjoint et la vie de couple : le caractère du partenaire, l''harmonie ou les tensions du mariage, l''âge de l''union et sa durée.'),
(12, 'Collatéraux', '{\b Secteur des Collatéraux (Huynh Đệ).} Ce palais parle des frères et sœurs, des cousins et des proches de même génération : leur nombre, leur entente avec le natif et l''aide qu''ils lui apportent ou lui demandent.'),
(13, 'Maturité', '{\b Secteur de la Maturité (Thân).} Le palais du corps montre ce que le natif devient à partir de la trentaine : ce qu''il construit par ses propres actes, là où il met son énergie et ce qu''il récolte dans la seconde moitié de sa vie. Il se superpose toujours à l''un des palais du Destin, des Finances, du Travail, de la Vie Sociale, de l''Amour ou de l''Individualité, qu''il renforce.');
